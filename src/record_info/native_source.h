// The facade's answers from a record of our own recorders.
#pragma once

#include "record_info/record_source.h"

#include <functional>
#include <memory>

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

class NativeSource final : public RecordSource {
public:
    /// Null for a position that the type does not have, and after a failure, which it reports.
    using HeaderLookup = std::function<const orsel::sRcdAnlgChanInfo*(int position, orsel::ChannelType type)>;

    /// Borrows the facade's owner, since the facade reopens or drops the record while this source lives.
    using DigitalHeaderLookup = std::function<const orsel::sRcdDigChanInfo*(int position)>;

    NativeSource(const std::unique_ptr<orsel::cGenericRecord>& record, HeaderLookup analogHeader,
                 DigitalHeaderLookup digitalHeader)
        : m_record(record), m_analogHeader(std::move(analogHeader)), m_digitalHeader(std::move(digitalHeader))
    {
    }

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

    int channelCount(orsel::ChannelType type) const override;
    int firstPosition(orsel::ChannelType) const override { return 0; }
    std::optional<std::vector<orsel::sRcdAnlgChanInfo>> analogHeaders() const override;
    std::optional<std::vector<orsel::sRcdDigChanInfo>> digitalHeaders() const override;

    int channelNumber(int position, orsel::ChannelType type) const override;
    int sampleRate(int position, orsel::ChannelType type) const override;
    int sampleCount(int position, orsel::ChannelType type) const override;

    Answer<orsel::sRcdAnlgChanInfo> channelHeader(int position, orsel::ChannelType type) const override;

    QString channelTypeName(orsel::ChannelType type) const override;

    int channelQuantity(int position, orsel::ChannelType type) const override;
    int altChannelQuantity(int position, orsel::ChannelType type) const override;
    QString altChannelUnit(int position, orsel::ChannelType type) const override;
    int domainType(int position, orsel::ChannelType type) const override;
    double scaleFactor(int position, orsel::ChannelType type) const override;
    orsel::Phase phase(int position, orsel::ChannelType type) const override;

private:
    orsel::sRcdIdent identity() const { return recordId().value_or(orsel::sRcdIdent{}); }

    const std::unique_ptr<orsel::cGenericRecord>& m_record;
    HeaderLookup m_analogHeader;
    DigitalHeaderLookup m_digitalHeader;
};

} // namespace zek::brevet
