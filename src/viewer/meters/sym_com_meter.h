// The readout of the positive-, negative- and zero-sequence magnitudes of a graph's three phases.
#pragma once

#include "viewer/meters/math_meter.h"

namespace zek::calcbay {
class IMathSymCom;
}

namespace zek::sarvex {

class CSymComMeter : public CMathMeter {
    Y_OBJECT(CSymComMeter, CMathMeter)

public:
    /// Numbered as `CBrevet::GetPhaseRotation` answers.
    enum class PhaseSequence : short { ABC = 0, ACB = 1 };

    CSymComMeter();

    /// Shows at the next update of the graph's marker labels.
    void setPhaseSequence(PhaseSequence sequence) { m_nPhaseSequence = sequence; }
    PhaseSequence phaseSequence() const { return m_nPhaseSequence; }

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;
    void copy(const YObject& other) override;

private:
    QString title() const;

    std::shared_ptr<calcbay::IMathSymCom> m_math;
    PhaseSequence m_nPhaseSequence = PhaseSequence::ABC;
};

} // namespace zek::sarvex
