#include "viewer/differential/characteristic.h"

#include <algorithm>

namespace zek::sarvex {
namespace {

constexpr double percent = 100;
/// Between the points of the last, flat stretch.
constexpr double restraintStep = 0.5;

} // namespace

Characteristic characteristicOf(const DifferentialSettings& settings)
{
    const double slope1 = settings.s1 / percent;
    const double slope2 = settings.s2 / percent;
    const double minimum = settings.ioMin;
    const double high = std::max(settings.highCurrent, minimum);
    const double atBreak = std::min(slope1 * settings.irs, high);
    const auto onSlope1 = [&](double io) { return slope1 > 0 ? io / slope1 : 0; };
    const auto onSlope2 = [&](double io) { return settings.irs + (io - atBreak) / slope2; };

    Characteristic line;
    const auto add = [&line](double ir, double io) {
        line.ir.push_back(ir);
        line.io.push_back(io);
    };

    add(0, minimum);
    if (atBreak < minimum) {
        // The first slope lies wholly below the minimum.
        const double knee = slope2 > 0 ? onSlope2(minimum) : onSlope1(minimum);
        add(knee, minimum);
        add(knee, minimum);
    } else {
        add(onSlope1(minimum), minimum);
        add(atBreak == high ? onSlope1(high) : settings.irs, atBreak);
    }
    if (slope2 > 0)
        add(onSlope2(high), high);
    while (line.ir.size() < Characteristic::pointCount)
        add(line.ir.back() + restraintStep, line.io.back());
    return line;
}

} // namespace zek::sarvex
