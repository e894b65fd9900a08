// The line above which a differential element operates.
#pragma once

#include "viewer/differential/differential_settings.h"

#include <vector>

namespace zek::sarvex {

/// Point i lies at the restraint current `ir[i]` and the operate current `io[i]`.
struct Characteristic {
    static constexpr std::size_t pointCount = 200;

    std::vector<double> ir;
    std::vector<double> io;
};

/// Flat at the minimum operate current, then along the two slopes, then flat at the high current. It never falls below
/// the minimum and never turns back.
Characteristic characteristicOf(const DifferentialSettings& settings);

} // namespace zek::sarvex
