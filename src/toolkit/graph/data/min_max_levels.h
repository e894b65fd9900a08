// A pyramid of minima and maxima that finds the extremes of any span of samples in logarithmic time.
#pragma once

#include "toolkit/graph/data/interval.h"

#include <span>
#include <vector>

namespace zek {

/// Takes about one byte a sample. It does not keep the samples: every call is given the same ones.
class MinMaxLevels {
public:
    /// Takes in the samples appended since the last call.
    void extend(std::span<const double> samples);
    void clear() { m_levels.clear(); }

    /// The extremes of the finite samples in [first, end); NaN when there is none.
    Interval extremes(std::span<const double> samples, std::size_t first, std::size_t end) const;

    /// The same answer by looking at every sample.
    static Interval scan(std::span<const double> samples);

    /// Samples under an entry of the lowest level.
    static constexpr std::size_t leafSize = 16;

private:
    /// Entries under an entry of each further level.
    static constexpr std::size_t fanOut = 8;

    /// Only complete blocks have an entry; one without a finite sample runs from +infinity down to -infinity.
    std::vector<std::vector<Interval>> m_levels;
};

} // namespace zek
