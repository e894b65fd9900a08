#include "record_file/trend/trend_window.h"

#include <algorithm>
#include <cmath>

namespace zek::orsel {
namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr double MillisecondsPerDay = 86'400'000;
/// Stretches this far apart, either way, are not joined by a line.
constexpr std::int64_t SmallestGap = 10 * MillisecondsPerSecond;

} // namespace

std::optional<LocalMilliseconds> localMillisecondsOf(const OleDate& date)
{
    if (!date.isValid())
        return std::nullopt;
    return std::llround(date.days() * MillisecondsPerDay);
}

double toDays(LocalMilliseconds time)
{
    return static_cast<double>(time) / MillisecondsPerDay;
}

TrendStretch stretchOf(const sRcdTrendChanInfo& header)
{
    return {localMillisecondsOf(OleDate::fromLocalSeconds(header.start.seconds)).value_or(0),
            header.channel.sampleRate * MillisecondsPerSecond, header.channel.sampleCount};
}

TrendWindow::TrendWindow(std::optional<LocalMilliseconds> from, std::optional<LocalMilliseconds> to,
                         std::optional<LocalMilliseconds> last)
    : m_from(from), m_to(to), m_last(last)
{
}

std::optional<TrendSlice> TrendWindow::take(const TrendStretch& stretch)
{
    if (stretch.interval <= 0)
        return std::nullopt;

    const auto indexAt = [&](LocalMilliseconds time) {
        return std::clamp<std::int64_t>((time - stretch.start) / stretch.interval, 0, stretch.count);
    };
    const std::int64_t first = m_from ? indexAt(*m_from) : 0;
    const std::int64_t end = m_to ? indexAt(*m_to) : stretch.count;
    if (end <= first)
        return std::nullopt;

    const bool followsGap = m_last && std::abs(stretch.start - *m_last) >= SmallestGap;
    const TrendSlice slice{stretch, first, end - first, followsGap ? m_last : std::nullopt};
    m_last = stretch.end();
    return slice;
}

} // namespace zek::orsel
