// The facade's answers from a COMTRADE record.
#pragma once

#include "record_info/record_source.h"

namespace zek {
class YRecord;
}

namespace zek::brevet {

class ComtradeReader;

class ComtradeSource final : public RecordSource {
public:
    /// Borrows the reader and the record it fills, which the facade owns.
    ComtradeSource(const ComtradeReader& reader, const YRecord& record) : m_reader(reader), m_record(record) {}

    bool isRecordOK() const override;

    std::optional<orsel::sRcdIdent> recordId() const override;
    QString modelType() const override { return {}; }
    QString serialNumber() const override;
    QString iedName() const override;
    QString stationName() const override;

    std::optional<orsel::sRcdTime> timeInfo() const override { return orsel::sRcdTime{}; }
    QString triggerTime() const override;
    QString triggerDate() const override;
    QString firstSampleTimeOfDay() const override;
    OleDate oleTriggerTime() const override { return {}; }
    QString firstSampleStamp() const override;
    std::optional<double> triggerInstant() const override;
    QString triggerEvent() const override { return triggerTime(); }
    std::optional<SampleInstant> instantAt(orsel::ChannelType type, double time) const override;

    int channelCount(orsel::ChannelType type) const override;
    int firstPosition(orsel::ChannelType type) const override;
    std::optional<std::vector<orsel::sRcdAnlgChanInfo>> analogHeaders() const override
    {
        return std::vector<orsel::sRcdAnlgChanInfo>();
    }
    std::optional<std::vector<orsel::sRcdDigChanInfo>> digitalHeaders() const override
    {
        return std::vector<orsel::sRcdDigChanInfo>();
    }

    int channelNumber(ChannelRef channel) const override;
    int sampleRate(ChannelRef channel) const override;
    int sampleCount(ChannelRef channel) const override;
    std::vector<RateSpan> rateSpans(ChannelRef channel) const override;

    Answer<orsel::sRcdAnlgChanInfo> channelHeader(ChannelRef channel) const override;

    QString channelTypeName(orsel::ChannelType) const override { return "Comtrade"; }

    int channelQuantity(ChannelRef channel) const override;
    int altChannelQuantity(ChannelRef channel) const override;
    QString altChannelUnit(ChannelRef channel) const override;
    QString channelUnit(ChannelRef channel) const override;
    int domainType(ChannelRef channel) const override;
    double scaleFactor(ChannelRef channel) const override;
    orsel::Phase phase(ChannelRef channel) const override;
    double skew(ChannelRef channel) const override;

    QString channelName(ChannelRef channel) const override;
    QStringList channelNames(orsel::ChannelType type) const override;
    Answer<ChannelData> channelData(ChannelRef channel) const override;
    std::optional<orsel::ChannelSamples> channelSamples(int number, orsel::ChannelType type) const override;
    Answer<Interval> valueRange(int number, orsel::ChannelType type) const override;
    std::optional<double> fullScale(int, orsel::ChannelType) const override { return std::nullopt; }
    bool isRecorderTrend(orsel::ChannelType) const override { return false; }
    QString channelDescription(ChannelRef, const QString&) const override { return {}; }

private:
    QString dateAfter(std::int64_t days) const;

    const ComtradeReader& m_reader;
    const YRecord& m_record;
};

} // namespace zek::brevet
