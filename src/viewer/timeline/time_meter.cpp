#include "viewer/timeline/time_meter.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/common/traces.h"
#include "viewer/meters/marker_window.h"
#include "viewer/shell/traces/zek_record.h"

#include <span>

namespace zek::sarvex {
namespace {

static_assert(std::is_same_v<CTimeMeter::Ticks, brevet::SampleInstant::Ticks>);

constexpr int lineCount = 7;
/// No record lasts this long; beyond it a time would overflow.
constexpr double longestTime = 1e11;

/// The time of the sample at or before the marker, or of the first sample; nothing when the marker lies outside the
/// trace.
std::optional<double> sampleTimeAt(const YCurve& trace, const ZEKRecord& channel, double marker)
{
    const SampleArray times = channel.getXData();
    const int count = std::min(times.size(), std::max(channel.getSampleCount(), 0));
    if (count == 0 || !trace.getXExtents().contains(marker))
        return std::nullopt;
    const double time = times.at(sampleAtOrBefore(times, count, marker - trace.getXOffset()).value_or(0));
    return std::abs(time) < longestTime ? std::optional(time) : std::nullopt;
}

std::optional<brevet::SampleInstant> instantAt(const YCurve& trace, const ZEKRecord& channel, double marker)
{
    const std::optional<double> time = sampleTimeAt(trace, channel, marker);
    if (!time)
        return std::nullopt;
    return channel.GetBrevet()->instantAt(channel.channelRef(), *time);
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

    const std::optional<brevet::SampleInstant> atX = instantAt(*trace, *producerOf(trace), markerX);
    const std::optional<brevet::SampleInstant> atO = instantAt(*trace, *producerOf(trace), markerO);
    if (!atX || !atO) {
        showFailure(trace->getLineColor());
        return;
    }
    // Each time goes with its own date; the O marker's is said only where it is another day than the X marker's.
    const QString dateX = atX->date.isEmpty() ? record->getTriggerDate() : atX->date;
    const QString dateO = atO->date.isEmpty() ? dateX : atO->date;
    showTexts({dateX, "Time(X) :", FormatMarkerTime(atX->timeOfDay),
               dateO == dateX ? QStringLiteral("Time(O) :") : dateO + " Time(O) :", FormatMarkerTime(atO->timeOfDay),
               "Diff (X ~ O) :", FormatMarkerTime(std::chrono::abs(atO->sinceOrigin - atX->sinceOrigin))},
              trace->getLineColor());
}

} // namespace zek::sarvex
