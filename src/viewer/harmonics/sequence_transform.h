// The sequence view's analysis: the phasors of three phases and their symmetrical components.
#pragma once

#include "math_server/math_interfaces.h"
#include "toolkit/graph/transforms/y_data_transform.h"
#include "viewer/meters/sym_com_meter.h"

namespace zek::sarvex {

using PhaseSequence = CSymComMeter::PhaseSequence;

/// Whether the curves, in any order, are one each of the phases A, B and C, in the same unit.
bool isThreePhaseSet(const YVector<YCurve>& curves);

/// Samples 0 to 3 of a result are the trace's own phasor and its phase's positive, negative and zero sequence, always
/// in the traces' units. There are no results unless the curves are a three-phase set of which all can be analysed.
class SequenceTransform : public YDataTransformExt {
public:
    SequenceTransform();

    void setPhaseSequence(PhaseSequence sequence) { m_sequence = sequence; }
    PhaseSequence phaseSequence() const { return m_sequence; }

    using YDataTransformExt::transform;
    bool transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                   bool perUnit) override;

private:
    std::shared_ptr<calcbay::IMathHarmonics> m_harmonics;
    std::shared_ptr<calcbay::IMathSymCom> m_components;
    PhaseSequence m_sequence = PhaseSequence::ABC;
};

} // namespace zek::sarvex
