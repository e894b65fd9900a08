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

    int channelNumber(int position, orsel::ChannelType type) const override;
    int sampleRate(int position, orsel::ChannelType type) const override;
    int sampleCount(int position, orsel::ChannelType type) const override;

    Answer<orsel::sRcdAnlgChanInfo> channelHeader(int position, orsel::ChannelType type) const override;

    QString channelTypeName(orsel::ChannelType) const override { return "Comtrade"; }

    int channelQuantity(int position, orsel::ChannelType type) const override;
    int altChannelQuantity(int position, orsel::ChannelType type) const override;
    QString altChannelUnit(int position, orsel::ChannelType type) const override;
    int domainType(int position, orsel::ChannelType type) const override;
    double scaleFactor(int position, orsel::ChannelType type) const override;
    orsel::Phase phase(int position, orsel::ChannelType type) const override;

    QString channelName(int position, orsel::ChannelType type) const override;
    QStringList channelNames(orsel::ChannelType type) const override;
    Answer<ChannelData> channelData(int number, int position, orsel::ChannelType type) const override;
    std::optional<orsel::ChannelSamples> channelSamples(int number, orsel::ChannelType type) const override;
    Answer<Interval> valueRange(int number, orsel::ChannelType type) const override;
    std::optional<double> fullScale(int, orsel::ChannelType) const override { return std::nullopt; }
    bool isRecorderTrend(orsel::ChannelType) const override { return false; }
    QString channelDescription(int, orsel::ChannelType, const QString&) const override { return {}; }

private:
    const ComtradeReader& m_reader;
    const YRecord& m_record;
};

} // namespace zek::brevet
