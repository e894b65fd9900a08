// The readout of the second to fifth harmonic and the total harmonic distortion between the markers.
#pragma once

#include "viewer/meters/math_meter.h"

namespace zek::calcbay {
class IMathHarmonics;
}

namespace zek::sarvex {

class CHarmMeter : public CMathMeter {
    Y_OBJECT(CHarmMeter, CMathMeter)

public:
    CHarmMeter();

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;

private:
    std::shared_ptr<calcbay::IMathHarmonics> m_math;
};

} // namespace zek::sarvex
