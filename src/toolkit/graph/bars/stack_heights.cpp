#include "toolkit/graph/bars/stack_heights.h"

#include <algorithm>
#include <numeric>

namespace zek {
namespace {

int findLargest(const SampleArray& values, SampleSpan span)
{
    const double largest = values.extremes(span.first, span.end).high;
    while (span.size() > 1) {
        const int middle = std::midpoint(span.first, span.end);
        if (values.extremes(span.first, middle).high == largest)
            span.end = middle;
        else
            span.first = middle;
    }
    return span.first;
}

} // namespace

void StackHeights::update(const std::vector<SampleArray>& layers)
{
    if (std::ranges::equal(layers, m_layers, [](const SampleArray& a, const SampleArray& b) { return a.isSameAs(b); }))
        return;

    const int count = layers.empty() ? 0 : std::ranges::max(layers, {}, &SampleArray::size).size();
    std::vector<double> heights(count);
    std::vector<double> depths(count);
    for (const SampleArray& layer : layers) {
        for (std::size_t index = 0; const double value : layer.toVector()) {
            if (std::isfinite(value))
                (value < 0.0 ? depths : heights)[index] += std::abs(value);
            ++index;
        }
    }
    m_layers = layers;
    m_heights = SampleArray(std::move(heights));
    m_depths = SampleArray(std::move(depths));
}

int StackHeights::findTallest(SampleSpan span) const
{
    return findLargest(m_heights, span);
}

int StackHeights::findDeepest(SampleSpan span) const
{
    return findLargest(m_depths, span);
}

} // namespace zek
