#include "toolkit/graph/data/min_max_levels.h"

#include <algorithm>

namespace zek {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr Interval nothingSeen{infinity, -infinity};

Interval widened(Interval seen, std::span<const double> samples)
{
    for (const double sample : samples) {
        if (std::isfinite(sample)) {
            seen.low = std::min(seen.low, sample);
            seen.high = std::max(seen.high, sample);
        }
    }
    return seen;
}

Interval widened(Interval seen, std::span<const Interval> blocks)
{
    for (const Interval& block : blocks) {
        seen.low = std::min(seen.low, block.low);
        seen.high = std::max(seen.high, block.high);
    }
    return seen;
}

template <typename Item>
void appendCompleteBlocks(std::vector<Interval>& level, std::span<const Item> items, std::size_t blockSize)
{
    const std::size_t blockCount = items.size() / blockSize;
    if (level.empty())
        level.reserve(blockCount);
    for (std::size_t block = level.size(); block < blockCount; ++block)
        level.push_back(widened(nothingSeen, items.subspan(block * blockSize, blockSize)));
}

/// A span of one level, in the course of a search from the samples upwards.
struct Search {
    std::size_t first;
    std::size_t end;
    Interval seen = nothingSeen;

    /// Takes in the items that fill no whole block, and leaves the span of the blocks between them.
    template <typename Item>
    void climb(std::span<const Item> items, std::size_t blockSize)
    {
        const std::size_t firstBlock = (first + blockSize - 1) / blockSize;
        const std::size_t endBlock = end / blockSize;
        if (firstBlock >= endBlock) {
            seen = widened(seen, items.subspan(first, end - first));
            first = end;
            return;
        }
        seen = widened(seen, items.subspan(first, firstBlock * blockSize - first));
        seen = widened(seen, items.subspan(endBlock * blockSize, end - endBlock * blockSize));
        first = firstBlock;
        end = endBlock;
    }
};

Interval orMissing(const Interval& seen)
{
    return seen.low <= seen.high ? seen : Interval{};
}

} // namespace

void MinMaxLevels::extend(std::span<const double> samples)
{
    if (m_levels.empty())
        m_levels.emplace_back();
    if (m_levels.front().size() == samples.size() / leafSize)
        return;

    appendCompleteBlocks(m_levels.front(), samples, leafSize);
    for (std::size_t level = 0; m_levels[level].size() >= fanOut; ++level) {
        if (level + 1 == m_levels.size())
            m_levels.emplace_back();
        appendCompleteBlocks<Interval>(m_levels[level + 1], m_levels[level], fanOut);
    }
}

Interval MinMaxLevels::extremes(std::span<const double> samples, std::size_t first, std::size_t end) const
{
    Search search{first, end};
    search.climb(samples, leafSize);
    for (std::size_t level = 0; search.first < search.end; ++level)
        search.climb<Interval>(m_levels[level], fanOut);
    return orMissing(search.seen);
}

Interval MinMaxLevels::scan(std::span<const double> samples)
{
    return orMissing(widened(nothingSeen, samples));
}

} // namespace zek
