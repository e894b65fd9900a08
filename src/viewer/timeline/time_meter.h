// The "Absolute Time" readout: the times of day of the samples at both markers.
#pragma once

#include "viewer/meters/math_meter.h"

#include <chrono>

namespace zek::sarvex {

class CTimeMeter : public CMathMeter {
    Y_OBJECT(CTimeMeter, CMathMeter)

public:
    /// The resolution of the readout.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;

    /// Hours, minutes and seconds with four decimals.
    static QString FormatMarkerTime(Ticks time);

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;
};

} // namespace zek::sarvex
