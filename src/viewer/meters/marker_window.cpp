#include "viewer/meters/marker_window.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace zek::sarvex {
namespace {

int usableCount(const SampleArray& times, int count)
{
    return std::clamp(count, 0, times.size());
}

double toleranceOf(const SampleArray& times, int count)
{
    return count < 2 ? 0 : onSampleTolerance * std::abs(times.at(count - 1) - times.at(0)) / double(count - 1);
}

/// The first index whose time is above `time`.
int firstAfter(const SampleArray& times, int count, double time)
{
    const auto indices = std::views::iota(0, count);
    return *std::ranges::upper_bound(indices, time, {}, [&](int index) { return times.at(index); });
}

/// The first index whose time is not below `time`.
int firstFrom(const SampleArray& times, int count, double time)
{
    const auto indices = std::views::iota(0, count);
    return *std::ranges::lower_bound(indices, time, {}, [&](int index) { return times.at(index); });
}

} // namespace

std::optional<SampleWindow> samplesBetween(const SampleArray& times, int count, double markerX, double markerO)
{
    count = usableCount(times, count);
    if (count == 0 || !std::isfinite(markerX) || !std::isfinite(markerO))
        return std::nullopt;
    const double tolerance = toleranceOf(times, count);
    const int first = firstFrom(times, count, std::min(markerX, markerO) - tolerance);
    const int last = firstAfter(times, count, std::max(markerX, markerO) + tolerance) - 1;
    if (first >= count || last < first)
        return std::nullopt;
    return SampleWindow{first, last};
}

std::optional<int> sampleAtOrBefore(const SampleArray& times, int count, double marker)
{
    count = usableCount(times, count);
    if (count == 0 || !std::isfinite(marker))
        return std::nullopt;
    const int after = firstAfter(times, count, marker + toleranceOf(times, count));
    return after == 0 ? std::nullopt : std::optional(after - 1);
}

} // namespace zek::sarvex
