#include "toolkit/graph/data/sample_columns.h"

#include "toolkit/graph/data/y_record_producer.h"

#include <algorithm>

namespace zek {
namespace {

constexpr std::ptrdiff_t columnsAhead = 3;

/// The first index after `first` at which the domain is no longer `inside`. Neighbouring columns hold about as many
/// samples, so the search starts from that guess and touches little memory.
template <typename Inside>
int findColumnEnd(const double* domain, SampleSpan rest, int expectedSize, Inside inside)
{
    int low = rest.first + 1;
    const int guess = rest.first + expectedSize - 2;
    if (guess >= low && guess < rest.end && inside(domain[guess]))
        low = guess + 1;

    int step = 1;
    for (; step <= rest.end - low && inside(domain[low + step - 1]); step *= 2)
        low += step;
    const int high = low + std::min(step - 1, rest.end - low);
    return static_cast<int>(std::partition_point(domain + low, domain + high, inside) - domain);
}

/// In a long record each edge between columns lies in memory that is not cached. Asking for it a few columns early
/// lets those waits overlap.
void prefetchAround(std::span<const double> samples, std::ptrdiff_t index)
{
    constexpr std::ptrdiff_t samplesPerCacheLine = 8;
    for (const std::ptrdiff_t nearby : {index - samplesPerCacheLine, index, index + samplesPerCacheLine}) {
        if (nearby >= 0 && nearby < std::ssize(samples))
            __builtin_prefetch(&samples[nearby]);
    }
}

} // namespace

SampleSpan visibleSamples(const YRecordProducer& record, const Interval& limits, int first, int end)
{
    const int count = record.getSampleCount();
    if (count < 1 || !record.getXData() || !record.getYData())
        return {};
    first = std::max({first, record.findIndex(limits.low) - 1, 0});
    end = std::min({end < 0 ? count : end, record.findIndex(limits.high) + 2, count});
    return first < end ? SampleSpan{first, end} : SampleSpan{};
}

std::vector<SampleColumn> gatherColumns(const YRecordProducer& record, SampleSpan span, double origin,
                                        double pixelsPerUnit)
{
    const double* domain = record.getXData();
    const SampleArray values = record.getYSamples();
    const auto position = [=](double x) { return (x - origin) * pixelsPerUnit + 0.5; };

    std::vector<SampleColumn> columns;
    for (int size = 1; span.first < span.end; span.first += size) {
        const double pixel = std::floor(position(domain[span.first]));
        const int end = findColumnEnd(domain, span, size, [&](double x) { return position(x) < pixel + 1; });
        size = end - span.first;
        const std::ptrdiff_t laterEdge = end + columnsAhead * size;
        prefetchAround({domain, domain + span.end}, laterEdge);
        prefetchAround(values.values(), laterEdge);
        if (std::isfinite(pixel))
            columns.push_back({pixel, {span.first, end}, values.extremes(span.first, end)});
    }
    return columns;
}

} // namespace zek
