#include "toolkit/graph/data/sample_columns.h"

#include "toolkit/graph/data/y_record_producer.h"

#include <algorithm>

namespace zek {
namespace {

/// The first index after `first` at which the domain is no longer `inside`. Neighbouring columns hold about as many
/// samples, so the search starts from that guess and touches little memory.
template <typename Inside>
int findColumnEnd(const SampleArray& domain, SampleSpan rest, int expectedSize, Inside inside)
{
    int low = rest.first + 1;
    const int guess = rest.first + expectedSize - 2;
    if (guess >= low && guess < rest.end && inside(domain.at(guess)))
        low = guess + 1;

    int step = 1;
    for (; step <= rest.end - low && inside(domain.at(low + step - 1)); step *= 2)
        low += step;
    int high = low + std::min(step - 1, rest.end - low);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (inside(domain.at(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

SampleSpan visibleSamples(const YRecordProducer& record, const Interval& limits, int first, int end)
{
    const int count = record.getSampleCount();
    if (count < 1 || record.getXData().isEmpty() || record.getYData().isEmpty())
        return {};
    first = std::max({first, record.findIndex(limits.low) - 1, 0});
    end = std::min({end < 0 ? count : end, record.findIndex(limits.high) + 2, count});
    return first < end ? SampleSpan{first, end} : SampleSpan{};
}

std::vector<SampleColumn> gatherColumns(const YRecordProducer& record, SampleSpan span, double origin,
                                        double pixelsPerUnit)
{
    const SampleArray domain = record.getXData();
    const SampleArray values = record.getYData();
    const auto position = [=](double x) { return (x - origin) * pixelsPerUnit + 0.5; };

    std::vector<SampleColumn> columns;
    for (int size = 1; span.first < span.end; span.first += size) {
        const double pixel = std::floor(position(domain.at(span.first)));
        const int end = findColumnEnd(domain, span, size, [&](double x) { return position(x) < pixel + 1; });
        size = end - span.first;
        if (std::isfinite(pixel))
            columns.push_back({pixel, {span.first, end}, values.extremes(span.first, end)});
    }
    return columns;
}

} // namespace zek
