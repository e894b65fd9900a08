// A pyramid of minima and maxima that finds the extremes of any span of samples in logarithmic time.
#pragma once

#include "toolkit/graph/data/interval.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace zek {

/// The extremes of some samples in the samples' own type, so that levels of 16-bit codes take 16 bits an entry.
template <typename Sample>
struct SampleRange {
    /// Runs from the highest down to the lowest value while nothing has been seen.
    Sample low = std::numeric_limits<Sample>::max();
    Sample high = std::numeric_limits<Sample>::lowest();

    bool isEmpty() const { return high < low; }
    void widen(Sample sample)
    {
        low = std::min(low, sample);
        high = std::max(high, sample);
    }
    void widen(const SampleRange& other)
    {
        low = std::min(low, other.low);
        high = std::max(high, other.high);
    }
};

/// Samples of type `Sample` of which those that `Counts` refuses are passed over: non-finite doubles, or the code
/// that marks a missing sample. It takes sizeof(Sample)² / 56 bytes a sample (1.1 for doubles, 0.07 for 16-bit codes)
/// and does not keep the samples: every call is given the same ones.
template <typename Sample, typename Counts>
class MinMaxLevels {
public:
    using Range = SampleRange<Sample>;

    explicit MinMaxLevels(Counts counts = {}) : m_counts(counts) {}

    /// Takes in the samples appended since the last call.
    void extend(std::span<const Sample> samples)
    {
        if (m_levels.empty())
            m_levels.emplace_back();
        if (m_levels.front().size() == samples.size() / leafSize)
            return;

        appendCompleteBlocks(m_levels.front(), samples, leafSize);
        for (std::size_t level = 0; m_levels[level].size() >= fanOut; ++level) {
            if (level + 1 == m_levels.size())
                m_levels.emplace_back();
            appendCompleteBlocks<Range>(m_levels[level + 1], m_levels[level], fanOut);
        }
    }
    void clear() { m_levels.clear(); }
    std::size_t bytes() const
    {
        std::size_t total = 0;
        for (const auto& level : m_levels)
            total += level.capacity() * sizeof(Range);
        return total;
    }

    /// The extremes of the counted samples in [first, end); empty when there is none.
    Range extremes(std::span<const Sample> samples, std::size_t first, std::size_t end) const
    {
        Search search{first, end};
        search.climb(*this, samples, leafSize);
        for (std::size_t level = 0; search.first < search.end; ++level)
            search.climb<Range>(*this, m_levels[level], fanOut);
        return search.seen;
    }

    /// The same answer by looking at every sample.
    Range scan(std::span<const Sample> samples) const { return widened(Range{}, samples); }

    /// Samples under an entry of the lowest level: two cache lines of them.
    static constexpr std::size_t leafSize = 128 / sizeof(Sample);

private:
    /// Entries under an entry of each further level.
    static constexpr std::size_t fanOut = 8;

    Range widened(Range seen, std::span<const Sample> samples) const
    {
        for (const Sample sample : samples) {
            if (m_counts(sample))
                seen.widen(sample);
        }
        return seen;
    }
    Range widened(Range seen, std::span<const Range> blocks) const
    {
        for (const Range& block : blocks)
            seen.widen(block);
        return seen;
    }

    template <typename Item>
    void appendCompleteBlocks(std::vector<Range>& level, std::span<const Item> items, std::size_t blockSize) const
    {
        const std::size_t blockCount = items.size() / blockSize;
        if (level.empty())
            level.reserve(blockCount);
        for (std::size_t block = level.size(); block < blockCount; ++block)
            level.push_back(widened(Range{}, items.subspan(block * blockSize, blockSize)));
    }

    /// A span of one level, in the course of a search from the samples upwards.
    struct Search {
        std::size_t first;
        std::size_t end;
        Range seen{};

        /// Takes in the items that fill no whole block, and leaves the span of the blocks between them.
        template <typename Item>
        void climb(const MinMaxLevels& levels, std::span<const Item> items, std::size_t blockSize)
        {
            const std::size_t firstBlock = (first + blockSize - 1) / blockSize;
            const std::size_t endBlock = end / blockSize;
            if (firstBlock >= endBlock) {
                seen = levels.widened(seen, items.subspan(first, end - first));
                first = end;
                return;
            }
            seen = levels.widened(seen, items.subspan(first, firstBlock * blockSize - first));
            seen = levels.widened(seen, items.subspan(endBlock * blockSize, end - endBlock * blockSize));
            first = firstBlock;
            end = endBlock;
        }
    };

    Counts m_counts;
    /// Only complete blocks have an entry.
    std::vector<std::vector<Range>> m_levels;
};

/// Doubles count when they are finite.
struct CountsFinite {
    bool operator()(double sample) const { return std::isfinite(sample); }
};

/// Codes count unless they mark a missing sample; a mark outside 16 bits marks none.
struct CountsPresent {
    int missing = 1 << 16;
    bool operator()(std::int16_t code) const { return code != missing; }
};

using ValueLevels = MinMaxLevels<double, CountsFinite>;
using CodeLevels = MinMaxLevels<std::int16_t, CountsPresent>;

/// NaN at both ends for an empty range.
inline Interval toInterval(const SampleRange<double>& range)
{
    return range.isEmpty() ? Interval{} : Interval{range.low, range.high};
}

} // namespace zek
