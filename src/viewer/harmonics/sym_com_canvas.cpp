#include "viewer/harmonics/sym_com_canvas.h"

#include "record_info/brevet.h"

namespace zek::sarvex {

void CSymComCanvas::create()
{
    install(std::make_unique<YPhasorFrame>(maxTraces), std::make_unique<SequenceTransform>());
    SetPhaseRotation(PhaseSequence::ABC);
}

SequenceTransform& CSymComCanvas::transform() const
{
    return dynamic_cast<SequenceTransform&>(*phasorFrame()->getDataTransform());
}

void CSymComCanvas::SetPhaseRotation(PhaseSequence rotation)
{
    transform().setPhaseSequence(rotation);
    phasorFrame()->setPhaseRotation(rotation == PhaseSequence::ACB ? " (ACB)" : " (ABC)");
    refreshFrame();
}

void CSymComCanvas::tracesChanged()
{
    const CBrevet* record = recordOf(phasorFrame()->getCurveList()[0]);
    if (record && std::exchange(m_rotationRecord, record) != record)
        SetPhaseRotation(record->GetPhaseRotation() == int(PhaseSequence::ACB) ? PhaseSequence::ACB
                                                                               : PhaseSequence::ABC);
    AnalysisCanvas::tracesChanged();
}

QString CSymComCanvas::obstacle() const
{
    const YVector<YCurve> traces = phasorFrame()->getCurveList();
    if (!isThreePhaseSet(traces))
        return "Place one channel each of the phases A, B and C, in the same unit, on this view";
    const auto lacksFrequency = [](const YCurve* trace) { return recordOf(trace)->lineFrequency() <= 0; };
    return std::ranges::any_of(traces, lacksFrequency) ? "The record gives no system frequency"
                                                       : AnalysisCanvas::obstacle();
}

} // namespace zek::sarvex
