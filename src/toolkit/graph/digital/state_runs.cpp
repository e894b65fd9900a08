#include "toolkit/graph/digital/state_runs.h"

#include "toolkit/graph/data/y_record_producer.h"

namespace zek {
namespace {

/// Runs that start beside the plot are cut off this far outside it, where their edges cannot be seen.
constexpr double overhang = 16.0;

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

std::vector<StateRun> StateCutter::cut(const YRecordProducer& record, SampleSpan span) const
{
    const SampleArray values = record.getYData();
    std::vector<StateRun> runs;
    const auto startRun = [&](double pixel, bool high) {
        runs.push_back({static_cast<int>(std::clamp(pixel, -overhang, width + overhang)), high});
    };

    double lastPixel = 0.0;
    double lastValue = noValue;
    for (const SampleColumn& column : gatherColumns(record, span, limits.low, width / limits.width())) {
        if (!column.extremes.isFinite())
            continue;
        const double entering = finiteOr(values.at(column.samples.first), column.extremes.low);
        const double leaving = finiteOr(values.at(column.samples.end - 1), column.extremes.low);
        if (runs.empty())
            startRun(column.pixel, entering > threshold);

        const bool wasHigh = runs.back().high;
        const bool changes = wasHigh ? column.extremes.low <= threshold : column.extremes.high > threshold;
        if (changes) {
            double edge = column.pixel;
            const double distance = column.pixel - lastPixel;
            if (interpolate && std::isfinite(lastValue) && distance > 1.0 && (entering > threshold) != wasHigh)
                edge = lastPixel + std::trunc((threshold - lastValue) / (entering - lastValue) * distance + 0.5);
            startRun(edge, !wasHigh);
            if ((leaving > threshold) == wasHigh)
                startRun(column.pixel + 1.0, wasHigh);
        }
        lastPixel = column.pixel;
        lastValue = leaving;
    }

    if (!runs.empty())
        startRun(std::max<double>(lastPixel, runs.back().pixel), runs.back().high);
    return runs;
}

} // namespace zek
