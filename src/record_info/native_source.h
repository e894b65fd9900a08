// The facade's answers from a record of our own recorders.
#pragma once

#include "record_info/record_source.h"

#include <map>
#include <memory>

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

class NativeSource final : public RecordSource {
public:
    /// Borrows the facade's owner, since the facade reopens or drops the record while this source lives.
    NativeSource(const std::unique_ptr<orsel::cGenericRecord>& record, orsel::RecordType type)
        : m_record(record), m_type(type)
    {
    }

    /// Null for a position that the type does not have, and after a failure, which they report.
    const orsel::sRcdAnlgChanInfo* analogHeader(ChannelRef channel) const;
    const orsel::sRcdDigChanInfo* digitalHeader(int position) const;
    /// Read once from the record and kept until `forget`.
    const std::vector<orsel::sRcdAnlgChanInfo>& headersOf(orsel::ChannelType type) const;
    const std::vector<orsel::sRcdDigChanInfo>& digitalHeadersOnce() const;
    /// Drops all that has been read.
    void forget();

    bool isRecordOK() const override;

    std::optional<orsel::sRcdIdent> recordId() const override;
    QString modelType() const override;
    QString serialNumber() const override;
    QString iedName() const override;
    QString stationName() const override;

    std::optional<orsel::sRcdTime> timeInfo() const override;
    QString triggerTime() const override;
    QString triggerDate() const override;
    QString firstSampleTimeOfDay() const override;
    OleDate oleTriggerTime() const override;
    QString firstSampleStamp() const override { return {}; }
    std::optional<double> triggerInstant() const override { return std::nullopt; }
    QString triggerEvent() const override;
    std::optional<SampleInstant> instantAt(orsel::ChannelType type, double time) const override;

    int channelCount(orsel::ChannelType type) const override;
    int firstPosition(orsel::ChannelType) const override { return 0; }
    std::optional<std::vector<orsel::sRcdAnlgChanInfo>> analogHeaders() const override;
    std::optional<std::vector<orsel::sRcdDigChanInfo>> digitalHeaders() const override;

    int channelNumber(ChannelRef channel) const override;
    int sampleRate(ChannelRef channel) const override;
    int sampleCount(ChannelRef channel) const override;

    Answer<orsel::sRcdAnlgChanInfo> channelHeader(ChannelRef channel) const override;

    QString channelTypeName(orsel::ChannelType type) const override;

    int channelQuantity(ChannelRef channel) const override;
    int altChannelQuantity(ChannelRef channel) const override;
    QString altChannelUnit(ChannelRef channel) const override;
    int domainType(ChannelRef channel) const override;
    double scaleFactor(ChannelRef channel) const override;
    orsel::Phase phase(ChannelRef channel) const override;
    double skew(ChannelRef channel) const override;

    QString channelName(ChannelRef channel) const override;
    QStringList channelNames(orsel::ChannelType type) const override;
    Answer<ChannelData> channelData(ChannelRef channel) const override;
    std::optional<orsel::ChannelSamples> channelSamples(int number, orsel::ChannelType type) const override;
    Answer<Interval> valueRange(int number, orsel::ChannelType type) const override;
    std::optional<double> fullScale(int number, orsel::ChannelType type) const override;
    bool isRecorderTrend(orsel::ChannelType type) const override;
    QString channelDescription(ChannelRef channel, const QString& fileName) const override;

private:
    using ChannelKey = std::pair<orsel::ChannelType, int>;

    QStringList readNames(orsel::ChannelType type) const;
    SampleArray sharedTimeAxis(std::vector<double> times) const;

    orsel::sRcdIdent identity() const { return recordId().value_or(orsel::sRcdIdent{}); }

    const std::unique_ptr<orsel::cGenericRecord>& m_record;
    mutable std::map<orsel::ChannelType, std::vector<orsel::sRcdAnlgChanInfo>> m_headers;
    orsel::RecordType m_type;
    mutable std::optional<std::vector<orsel::sRcdDigChanInfo>> m_digitalHeaders;
    mutable std::map<orsel::ChannelType, QStringList> m_names;
    mutable std::map<ChannelKey, double> m_fullScales;
    mutable std::map<ChannelRef, ChannelData> m_channels;
    mutable std::vector<SampleArray> m_timeAxes;
};

} // namespace zek::brevet
