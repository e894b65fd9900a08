// How far the stacked bars of several curves reach, kept so that drawing costs by the pixel and not by the sample.
#pragma once

#include "toolkit/graph/data/sample_columns.h"

namespace zek {

class StackHeights {
public:
    /// Sums the positive and the negative values at each index, unless these are the arrays that were summed last.
    void update(const std::vector<SampleArray>& layers);

    /// The first sample of the span whose stack reaches highest, or lowest. The span must hold a sample.
    int findTallest(SampleSpan span) const;
    int findDeepest(SampleSpan span) const;

private:
    /// Holding them keeps their addresses from being reused for other values.
    std::vector<SampleArray> m_layers;
    SampleArray m_heights;
    /// Counted downwards, so never negative.
    SampleArray m_depths;
};

} // namespace zek
