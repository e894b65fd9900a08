// Which samples of a trend channel fall into a period, and where its gaps are.
#pragma once

#include "platform/core/date_time.h"
#include "record_file/format/channel_header.h"

#include <cstdint>
#include <optional>

namespace zek::orsel {

/// Local time since 1899-12-30. In whole milliseconds, a bound that lies exactly on a sample is not missed by rounding.
using LocalMilliseconds = std::int64_t;

/// Nothing for a date that is not valid.
std::optional<LocalMilliseconds> localMillisecondsOf(const OleDate& date);
double toDays(LocalMilliseconds time);

/// The evenly spaced samples of one chunk.
struct TrendStretch {
    LocalMilliseconds start = 0;
    std::int64_t interval = 0; ///< Milliseconds.
    std::int64_t count = 0;

    LocalMilliseconds timeOf(std::int64_t index) const { return start + index * interval; }
    LocalMilliseconds end() const { return timeOf(count); }
};

TrendStretch stretchOf(const sRcdTrendChanInfo& header);

/// The points that one stretch gives: a gap marker perhaps, then `count` samples from `first` on.
struct TrendSlice {
    TrendStretch stretch;
    std::int64_t first = 0;
    std::int64_t count = 0;
    std::optional<LocalMilliseconds> gapAt;

    std::int64_t pointCount() const { return count + (gapAt ? 1 : 0); }
};

/// Both counting and reading go through this class, so a header's total is the number of points delivered.
class TrendWindow {
public:
    /// A missing bound does not limit; `last` is the end of the stretch that gave samples before.
    TrendWindow(std::optional<LocalMilliseconds> from, std::optional<LocalMilliseconds> to,
                std::optional<LocalMilliseconds> last = std::nullopt);

    /// The points of the next stretch; nothing when it has no sample in the period.
    std::optional<TrendSlice> take(const TrendStretch& stretch);

private:
    std::optional<LocalMilliseconds> m_from;
    std::optional<LocalMilliseconds> m_to;
    std::optional<LocalMilliseconds> m_last;
};

} // namespace zek::orsel
