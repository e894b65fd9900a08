#include "record_info/sample_tools.h"

#include "platform/core/date_time.h"
#include "platform/core/prompts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zek::brevet {
namespace {

constexpr double secondsPerDay = 86400;
constexpr double beforeAnyTime = -std::numeric_limits<double>::infinity();

/// What the wall clock reads, as seconds since it read 1970-01-01 00:00.
double wallSeconds(double localDays)
{
    constexpr double daysBefore1970 = 25569;
    return std::round((localDays - daysBefore1970) * secondsPerDay);
}

/// By how much the wall clock is ahead of UTC. A reading that the clocks skip keeps the old offset, and so does one
/// that they show twice, unless that would put it before the time `previous`.
double utcOffsetOf(double wall, double previous)
{
    const auto offsetAt = [](double time) { return localTime(std::int64_t(time)).offsetFromUtc(); };
    const int before = offsetAt(wall - secondsPerDay);
    const int after = offsetAt(wall + secondsPerDay);
    const bool fitsBefore = offsetAt(wall - before) == before && wall - before >= previous;
    return !fitsBefore && offsetAt(wall - after) == after ? after : before;
}

double secondsSince1970(double localDays)
{
    const double wall = wallSeconds(localDays);
    return OleDate(localDays).isValid() ? wall - utcOffsetOf(wall, beforeAnyTime) : 0;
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

void trendDatesToSeconds(std::span<double> times, std::span<const double> values)
{
    double offset = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double wall = wallSeconds(times[i]);
        if (i == 0 || std::isnan(values[i - 1]))
            offset = utcOffsetOf(wall, i == 0 ? beforeAnyTime : times[i - 1]);
        times[i] = wall - offset;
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
