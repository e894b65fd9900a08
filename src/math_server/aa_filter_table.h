// The response of a device's anti-aliasing filter. Header only, so that clients of the server can hold one too.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace zek::calcbay {

struct FilterResponse {
    double gain = 1;
    double lagDegrees = 0;
};

/// From 0 to 1500 Hz in steps of 60 Hz. The default is an ideal filter: no device's response is supplied.
struct AAFilterTable {
    static constexpr double stepHertz = 60;

    std::array<FilterResponse, 26> steps{};

    /// Linear within a step, and constant beyond the table.
    FilterResponse at(double hertz) const
    {
        const double position = hertz > 0 ? std::min(hertz / stepHertz, double(steps.size() - 1)) : 0;
        const std::size_t below = std::min(std::size_t(position), steps.size() - 2);
        const double fraction = position - double(below);
        return {std::lerp(steps[below].gain, steps[below + 1].gain, fraction),
                std::lerp(steps[below].lagDegrees, steps[below + 1].lagDegrees, fraction)};
    }
};

/// The filters of all devices: one that is fixed, and those that follow the sample rate.
struct AAFilters {
    AAFilterTable byFrequency;
    std::map<int, AAFilterTable> bySamplesPerCycle;
};

} // namespace zek::calcbay
