// Samples gathered by the pixel column that they fall in, so that drawing costs by the pixel and not by the sample.
#pragma once

#include "toolkit/graph/data/sample_array.h"

namespace zek {

class YRecordProducer;

/// The samples [first, end).
struct SampleSpan {
    int first = 0;
    int end = 0;

    int size() const { return end - first; }
};

struct SampleColumn {
    /// A whole number; far outside the range of `int` for a sample beside a deeply zoomed plot.
    double pixel;
    SampleSpan samples;
    /// Of the finite values; NaN when the column has none.
    Interval extremes;
};

/// The samples within the limits and their neighbours outside, cut to [first, end); a negative end means all.
SampleSpan visibleSamples(const YRecordProducer& record, const Interval& limits, int first = 0, int end = -1);

/// One entry for each column that holds a sample of the span, from left to right. A sample at x lies in the column
/// nearest to (x - origin) * pixelsPerUnit.
std::vector<SampleColumn> gatherColumns(const YRecordProducer& record, SampleSpan span, double origin,
                                        double pixelsPerUnit);

} // namespace zek
