// Which samples lie between two markers, and which one a marker stands on: every meter, view and readout asks here.
#pragma once

#include "toolkit/graph/data/sample_array.h"

#include <optional>

namespace zek::sarvex {

/// Sample indices, the earlier one first.
struct SampleWindow {
    int first = 0;
    int last = 0;

    int steps() const { return last - first; }
    int sampleCount() const { return last - first + 1; }
};

/// A marker this close to a sample, as a share of the mean sampling interval, is on it: a marker put on a sample
/// through a readout or a template comes back a rounding away from its time.
inline constexpr double onSampleTolerance = 1e-6;

/// Of the first `count` times, in rising order: the first and the last that lie between the two markers, a marker on
/// a sample counting as inside. Nothing when no sample does.
std::optional<SampleWindow> samplesBetween(const SampleArray& times, int count, double markerX, double markerO);

/// The last of the first `count` times that is not after the marker; nothing for a marker before them all.
std::optional<int> sampleAtOrBefore(const SampleArray& times, int count, double marker);

/// The `last` to give the math server for a window, so that it takes each one-cycle window wholly inside it and no
/// other. From `first` to `last` it takes one window a sample beyond the first cycle, or one when `last` is one
/// cycle after `first`: that leaves out the last two windows that fit unless it is given two samples more. It reads
/// no sample past the window's last, provided the window holds a cycle.
constexpr int mathServerLast(SampleWindow window)
{
    return window.last + 2;
}

} // namespace zek::sarvex
