#include "viewer/timeline/time_meter.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/common/traces.h"
#include "viewer/shell/traces/zek_record.h"

#include <ranges>
#include <span>

namespace zek::sarvex {
namespace {

using Ticks = CTimeMeter::Ticks;
using Seconds = std::chrono::duration<double>;

constexpr int lineCount = 7;
/// A marker this close before a sample, as a share of the sampling interval, is on it.
constexpr double onSampleTolerance = 1e-6;
/// No record lasts this long; beyond it a time would overflow.
constexpr double longestTime = 1e11;

/// When a sample was taken.
struct Instant {
    Ticks sinceOrigin;
    Ticks timeOfDay;
};

/// The time of the sample at or before the marker; nothing when the marker lies outside the trace.
std::optional<double> sampleTimeAt(const YCurve& trace, const ZEKRecord& channel, double marker)
{
    const SampleArray times = channel.getXData();
    const int count = std::min(times.size(), std::max(channel.getSampleCount(), 0));
    if (count == 0 || !trace.getXExtents().contains(marker))
        return std::nullopt;
    const double first = times.at(0);
    const double tolerance = onSampleTolerance * (times.at(count - 1) - first) / static_cast<double>(count);
    const auto indices = std::views::iota(0, count);
    const int after = *std::ranges::upper_bound(indices, marker - trace.getXOffset() + tolerance, {},
                                                [&](int index) { return times.at(index); });
    const double time = after == 0 ? first : times.at(after - 1);
    return std::abs(time) < longestTime ? std::optional(time) : std::nullopt;
}

std::optional<Instant> comtradeInstant(const ZEKRecord& channel, double sampleTime)
{
    const QStringList fields = channel.GetBrevet()->getTriggerHHMMSS().split(':');
    const auto hours = parseInt(fields.value(0));
    const auto minutes = parseInt(fields.value(1));
    const auto seconds = parseDouble(fields.value(2));
    if (!hours || !minutes || !seconds || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59 || *seconds < 0 ||
        *seconds >= 61) {
        return std::nullopt;
    }
    const Ticks time = std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
                       std::chrono::round<Ticks>(Seconds(*seconds + sampleTime - channel.getXData().at(0)));
    return Instant{time, time % std::chrono::days(1)};
}

std::optional<Instant> nativeInstant(const ZEKRecord& channel, double sampleTime)
{
    const CBrevet& record = *channel.GetBrevet();
    const ChannelType type = channel.GetChannelType();

    // The times of a trend count from 1970, all others from the record's own time.
    const bool isTrend = type == ChannelType::TrendLog || record.isChannelTypeVORANTrend(type);
    const std::optional<orsel::sRcdTime> origin = isTrend ? orsel::sRcdTime{} : record.GetTimeInfo();
    if (!origin)
        return std::nullopt;
    const Ticks time = std::chrono::seconds(origin->seconds) +
                       std::chrono::round<Ticks>(std::chrono::microseconds(origin->microseconds) + Seconds(sampleTime));

    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    const std::chrono::milliseconds clock(localTime(second.count()).time().msecsSinceStartOfDay());
    return Instant{time, clock + (time - second)};
}

std::optional<Instant> instantAt(const YCurve& trace, const ZEKRecord& channel, double marker)
{
    const std::optional<double> time = sampleTimeAt(trace, channel, marker);
    if (!time)
        return std::nullopt;
    return channel.GetBrevet()->isComtrade() ? comtradeInstant(channel, *time) : nativeInstant(channel, *time);
}

} // namespace

QString CTimeMeter::FormatMarkerTime(Ticks time)
{
    const std::chrono::hh_mm_ss parts(time);
    return format("%02d:%02d:%02d.%04d", parts.hours().count(), parts.minutes().count(), parts.seconds().count(),
                  parts.subseconds().count());
}

void CTimeMeter::create()
{
    createReadout(lineCount, getUnitSize() - 4);
}

void CTimeMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    const YCurve* trace = findCheckedCurve(curves);
    const CBrevet* record = recordOf(trace);
    if (!record || producerOf(trace)->GetChannelType() == ChannelType::Digital)
        return;

    const std::optional<Instant> atX = instantAt(*trace, *producerOf(trace), markerX);
    const std::optional<Instant> atO = instantAt(*trace, *producerOf(trace), markerO);
    if (!atX || !atO) {
        showFailure(trace->getLineColor());
        return;
    }
    showTexts({record->getTriggerDate(), "Time(X) :", FormatMarkerTime(atX->timeOfDay),
               "Time(O) :", FormatMarkerTime(atO->timeOfDay),
               "Diff (X ~ O) :", FormatMarkerTime(std::chrono::abs(atO->sinceOrigin - atX->sinceOrigin))},
              trace->getLineColor());
}

} // namespace zek::sarvex
