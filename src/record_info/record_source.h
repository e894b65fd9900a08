// What the facade asks of the file behind it, so that it need not know whether that is a native or a COMTRADE record.
#pragma once

#include "platform/core/date_time.h"
#include "record_file/format/channel_header.h"
#include "record_file/format/channel_type.h"
#include "record_file/format/units.h"
#include "record_info/brevet.h"
#include "record_info/channel_ref.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace zek::brevet {

/// A count or a rate as an int, the largest for anything larger.
inline int saturated(double value)
{
    return int(std::min<double>(value, std::numeric_limits<int>::max()));
}

/// One file's answers on identity and times. Each answer keeps the meaning of the facade's method of the same role.
/// A channel is a `ChannelRef`, but where a method takes the record's own `number` of it.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    /// Whether the file was read whole and is of a format that we know.
    virtual bool isRecordOK() const = 0;

    /// Throws `CRecordException` when a native record could not be opened.
    virtual std::optional<orsel::sRcdIdent> recordId() const = 0;
    virtual QString modelType() const = 0;
    virtual QString serialNumber() const = 0;
    virtual QString iedName() const = 0;
    virtual QString stationName() const = 0;

    virtual std::optional<orsel::sRcdTime> timeInfo() const = 0;
    virtual QString triggerTime() const = 0;
    virtual QString triggerDate() const = 0;
    /// The time of day of the first sample.
    virtual QString firstSampleTimeOfDay() const = 0;
    virtual OleDate oleTriggerTime() const = 0;
    /// Empty but for a COMTRADE record.
    virtual QString firstSampleStamp() const = 0;
    /// Where the trigger lies on the time axis, when the file says so.
    virtual std::optional<double> triggerInstant() const = 0;
    virtual QString triggerEvent() const = 0;
    /// When the sample at `time` on the time axis of a channel of `type` was taken.
    virtual std::optional<SampleInstant> instantAt(orsel::ChannelType type, double time) const = 0;

    /// The number of channels of a type other than `None`; -1 when the record cannot tell.
    virtual int channelCount(orsel::ChannelType type) const = 0;
    /// The position of a type's first channel.
    virtual int firstPosition(orsel::ChannelType type) const = 0;
    /// All high-speed analog headers, and all digital ones; none of a COMTRADE record.
    virtual std::optional<std::vector<orsel::sRcdAnlgChanInfo>> analogHeaders() const = 0;
    virtual std::optional<std::vector<orsel::sRcdDigChanInfo>> digitalHeaders() const = 0;

    /// The record's own number for a channel of a type other than `None`, or -1.
    virtual int channelNumber(ChannelRef channel) const = 0;
    /// Samples a second (seconds a sample in a trend), or -1.
    virtual int sampleRate(ChannelRef channel) const = 0;
    /// Of a channel that `channelNumber` knows.
    virtual int sampleCount(ChannelRef channel) const = 0;
    /// Of a channel that `channelNumber` knows: one rate for all its samples, unless the file has several.
    virtual std::vector<RateSpan> rateSpans(ChannelRef channel) const
    {
        return {{std::max(0.0, double(sampleRate(channel))), 0, sampleCount(channel)}};
    }

    /// The header of an analog channel; a COMTRADE trace gives its number, type and rate.
    virtual Answer<orsel::sRcdAnlgChanInfo> channelHeader(ChannelRef channel) const = 0;

    /// The name of a channel type as the user reads it.
    virtual QString channelTypeName(orsel::ChannelType type) const = 0;

    /// The facade answers for the type `None` of these four itself. Quantities are codes of `unitText`, 0 for none.
    virtual int channelQuantity(ChannelRef channel) const = 0;
    virtual int altChannelQuantity(ChannelRef channel) const = 0;
    virtual QString altChannelUnit(ChannelRef channel) const = 0;
    /// The unit of the channel's values: that of its quantity, or a unit outside the table as the file writes it.
    virtual QString channelUnit(ChannelRef channel) const { return orsel::unitText(channelQuantity(channel)); }
    virtual int domainType(ChannelRef channel) const = 0;
    /// From secondary to primary values.
    virtual double scaleFactor(ChannelRef channel) const = 0;
    virtual orsel::Phase phase(ChannelRef channel) const = 0;
    /// How much later than its time on the axis each sample of the channel was taken, in microseconds.
    virtual double skew(ChannelRef channel) const = 0;

    /// The facade has checked that `channelNumber` knows the channel, and answers for the type `None` itself.
    virtual QString channelName(ChannelRef channel) const = 0;
    virtual QStringList channelNames(orsel::ChannelType type) const = 0;
    /// Throws `std::bad_alloc` when the memory cannot hold the channel.
    virtual Answer<ChannelData> channelData(ChannelRef channel) const = 0;
    /// A copy of a channel named by its number, read afresh.
    virtual std::optional<orsel::ChannelSamples> channelSamples(int number, orsel::ChannelType type) const = 0;
    /// The extreme values of a channel named by its number.
    virtual Answer<Interval> valueRange(int number, orsel::ChannelType type) const = 0;
    /// Known once the names of the channel's type have been listed.
    virtual std::optional<double> fullScale(int number, orsel::ChannelType type) const = 0;
    /// Whether the type's times are dates of a recorder's trend.
    virtual bool isRecorderTrend(orsel::ChannelType type) const = 0;
    /// The tool tip of a channel; `fileName` is the name under which the user knows the record.
    virtual QString channelDescription(ChannelRef channel, const QString& fileName) const = 0;
};

} // namespace zek::brevet
