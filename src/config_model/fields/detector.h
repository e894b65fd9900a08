// A level or rate-of-change condition of a function.
#pragma once

#include "config_model/fields/action_block.h"
#include "config_model/fields/seconds_delay.h"

namespace zek::voran {

struct Detector {
    explicit Detector(float delaySeconds = 0) : delay(cfSecondsDelay::halfCycles, delaySeconds) {}

    float threshold = 0; ///< In secondary units.
    cfSecondsDelay delay;
    CActionBlock action;
};

/// The four conditions that most measured quantities have.
struct LevelDetectors {
    explicit LevelDetectors(float delaySeconds = 0)
        : high(delaySeconds), low(delaySeconds), rising(delaySeconds), falling(delaySeconds)
    {
    }

    Detector high;
    Detector low;
    Detector rising;  ///< Positive rate of change.
    Detector falling; ///< Negative rate of change.
};

inline constexpr int defaultRocInterval = 2;

} // namespace zek::voran
