// Cuts samples at a threshold into runs of high and low, to the pixel.
#pragma once

#include "toolkit/graph/data/sample_columns.h"

namespace zek {

/// From this pixel to that of the next run.
struct StateRun {
    int pixel;
    bool high;

    bool operator==(const StateRun&) const = default;
};

struct StateCutter {
    /// A value above it is high.
    double threshold = 0.5;
    /// An edge lies where the line between two samples crosses the threshold, instead of at the later sample.
    bool interpolate = false;
    /// The values at pixel 0 and at pixel `width`.
    Interval limits;
    int width = 0;

    /// The last entry only closes the list. A pulse is at least a pixel wide, however short it is.
    std::vector<StateRun> cut(const YRecordProducer& record, SampleSpan span) const;
};

} // namespace zek
