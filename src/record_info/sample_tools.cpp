#include "record_info/sample_tools.h"

#include "platform/core/date_time.h"
#include "platform/core/prompts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zek::brevet {
namespace {

double secondsSince1970(double localDays)
{
    const QDateTime time = OleDate(localDays).toDateTime();
    return time.isValid() ? std::round(double(time.toMSecsSinceEpoch()) / 1000) : 0;
}

template <typename Better>
double findExtreme(std::span<const double> values, std::size_t start, std::size_t count, double worst, Better isBetter)
{
    if (start >= values.size())
        return std::numeric_limits<double>::quiet_NaN();
    double best = worst;
    for (const double value : values.subspan(start, std::min(count, values.size() - start))) {
        if (std::isfinite(value) && isBetter(value, best))
            best = value;
    }
    return best;
}

} // namespace

void ManipulateData(std::span<const double> source, Resampling mode, int step, int first, int last,
                    std::vector<double>& target)
{
    if (source.empty())
        return;
    if (first > last)
        return prompts::warn("First data point index can not be greater than last data point index");
    if (first < 0)
        return prompts::warn("Data point can not be negative");
    last = std::min(last, int(source.size()));
    if (first >= last || step <= 0)
        return;

    target.resize((last - first) / step);
    for (std::size_t i = 0; i < target.size(); ++i) {
        const auto group = source.subspan(first + i * step, step);
        if (mode == Resampling::Average)
            target[i] = std::accumulate(group.begin(), group.end(), 0.0) / step;
        else
            target[i] = mode == Resampling::Pick ? group.front() : secondsSince1970(group.front());
    }
}

double findMinValue(std::span<const double> values, std::size_t start, std::size_t count)
{
    return findExtreme(values, start, count, std::numeric_limits<double>::infinity(), std::less());
}

double findMaxValue(std::span<const double> values, std::size_t start, std::size_t count)
{
    return findExtreme(values, start, count, -std::numeric_limits<double>::infinity(), std::greater());
}

} // namespace zek::brevet
