// The readout of the smallest, largest and average one-cycle RMS value between the markers.
#pragma once

#include "viewer/meters/math_meter.h"

namespace zek::calcbay {
class IMathRMS;
}

namespace zek::sarvex {

class CRMSMeter : public CMathMeter {
    Y_OBJECT(CRMSMeter, CMathMeter)

public:
    enum class Kind { None = -1, Fundamental = 0, True = 1 };

    /// A meter that never calculates, unless it copies one that does.
    CRMSMeter() = default;
    explicit CRMSMeter(Kind kind);

    Kind kind() const { return m_kind; }

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;
    void copy(const YObject& other) override;

private:
    std::shared_ptr<calcbay::IMathRMS> m_math;
    Kind m_kind = Kind::None;
};

} // namespace zek::sarvex
