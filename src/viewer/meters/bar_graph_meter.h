// The harmonic view's readout of the total harmonic distortion of up to three traces.
#pragma once

#include "viewer/meters/math_meter.h"

namespace zek::calcbay {
class IMathHarmonics;
}

namespace zek::sarvex {

class CBarGraphMeter : public CMathMeter {
    Y_OBJECT(CBarGraphMeter, CMathMeter)

public:
    /// A meter whose labels stay empty.
    CBarGraphMeter() = default;
    /// When the owner is a harmonic frame, the meter also writes the traces' units into the titles of its table.
    explicit CBarGraphMeter(YComponent* owner);

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;
    void copy(const YObject& other) override;

private:
    void showPair(int position, const YCurve& trace, const QString& caption, const QString& value);
    void showUnit(int position, const YCurve& trace) const;

    std::shared_ptr<calcbay::IMathHarmonics> m_math;
    YComponent* m_owner = nullptr;
};

} // namespace zek::sarvex
