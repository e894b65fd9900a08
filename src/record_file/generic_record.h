// The class through which programs read a record: its times, its product, its event lists and its derived channels.
#pragma once

#include "record_file/derived/corrected_phasors.h"
#include "record_file/quorra.h"

namespace zek::orsel {

struct FlaggedEvent {
    sEvent event;
    bool isTrigger = false;
};

class cGenericRecord : public cQuorra {
public:
    using cQuorra::cQuorra;

    /// Whether the record opens; a check word of 0 counts as good.
    bool IsValidCRC();
    /// As `productCode`, but tells the bus relay model "MX2" apart.
    Product GetProductType() const;
    /// "A", "B" or "C": the phase that a record of the bus relay model "MX2" covers.
    std::optional<QString> GetPhase();

    /// The time of the first sample or event.
    std::optional<sRcdTime> GetStartTime();
    std::optional<sRcdTime> GetStopTime(const sRcdTime& start);
    /// The same for the analog channels of one type.
    std::optional<sRcdTime> GetStartTime(ChannelType type);
    std::optional<sRcdTime> GetStopTime(const sRcdTime& start, ChannelType type);

    /// As `GetEvents`, but a record without events gives nothing.
    std::optional<std::vector<sEvent>> GetEventList();
    std::optional<std::vector<FlaggedEvent>> GetFlaggedEventList();
    /// Numbered lines in time order: "01:2003-03-04_10:15:20 .045--Trip". All event lines are in local time.
    std::optional<QStringList> GetEventListText();
    /// The events at the record's time: "2003-03-04 10:15:20 .045 -- Trip".
    std::optional<QStringList> GetTriggerEvent();
    /// The events from `from` to `to`, both included: "2003-03-04 10:15:20.045 -- Trip". A date that is not valid is
    /// no bound. Nothing when the record has no events at all.
    std::optional<QStringList> GetTrendEventList(const OleDate& from, const OleDate& to);

    /// Computes the derived channels and appends them, unless that has been done or the record has none.
    bool ProcessRecord();
    /// The same for a recorder's record, without showing progress.
    bool ProcessSilent();
    /// Of a high-speed channel of a recorder's record; a summation is named by its function's position.
    std::optional<CorrectedPhasors> GetVoranCorrectedPhasor(int number, ChannelType type);

protected:
    /// The first channel of the first swing channel type that a swing record holds.
    std::optional<sRcdAnlgChanInfo> GetFirstLSChanHdr();

private:
    enum class Edge { Start, Stop };

    RecordType timingRule() const;
    std::optional<sRcdAnlgChanInfo> firstHeader(ChannelType type);
    std::optional<sRcdTime> edgeTime(Edge edge, sRcdTime origin);
    std::optional<sRcdTime> channelEdgeTime(Edge edge, const sRcdTime& origin, ChannelType type);
    std::optional<std::int64_t> sampledSpan(Edge edge);
    std::optional<std::uint32_t> trendLogSecond(Edge edge);
};

} // namespace zek::orsel
