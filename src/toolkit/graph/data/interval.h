// A pair of lower and upper values: the limits of an axis, the extent of a curve, the extremes of some samples.
#pragma once

#include <cmath>
#include <limits>

namespace zek {

/// The toolkit's mark for a missing value.
inline constexpr double noValue = std::numeric_limits<double>::quiet_NaN();

/// Both ends are NaN while there is nothing to describe.
struct Interval {
    double low = noValue;
    double high = noValue;

    bool isFinite() const { return std::isfinite(low) && std::isfinite(high); }
    double width() const { return high - low; }
    /// Both ends count; false when the value or an end is NaN.
    bool contains(double value) const { return low <= value && value <= high; }

    /// Widens this interval to take in the other, unless an end of that is not finite.
    void unite(const Interval& other)
    {
        if (other.isFinite()) {
            low = std::fmin(low, other.low);
            high = std::fmax(high, other.high);
        }
    }

    bool operator==(const Interval&) const = default;
};

} // namespace zek
