#include "viewer/harmonics/sym_com_canvas.h"

#include "record_info/brevet.h"

namespace zek::sarvex {
namespace {

/// Why the diagrams stay empty wherever the markers are; empty when they need not.
QString obstacleOf(const YVector<YCurve>& traces)
{
    if (!isThreePhaseSet(traces))
        return "Place one channel each of the phases A, B and C, in the same unit, on this view";
    const auto lacksFrequency = [](const YCurve* trace) { return recordOf(trace)->getSystemFrequency() <= 0; };
    return std::ranges::any_of(traces, lacksFrequency) ? "The record gives no system frequency" : "";
}

} // namespace

void CSymComCanvas::create()
{
    install(std::make_unique<YPhasorFrame>(maxTraces), std::make_unique<SequenceTransform>());
    SetPhaseRotation(PhaseSequence::ABC);
    phasorFrame()->setGraphFrameTitle(obstacleOf({}));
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
    const YVector<YCurve> traces = phasorFrame()->getCurveList();
    if (const CBrevet* record = recordOf(traces[0]); record && std::exchange(m_rotationRecord, record) != record)
        SetPhaseRotation(record->GetPhaseRotation() == int(PhaseSequence::ACB) ? PhaseSequence::ACB : PhaseSequence::ABC);
    phasorFrame()->setGraphFrameTitle(obstacleOf(traces));
    AnalysisCanvas::tracesChanged();
}

} // namespace zek::sarvex
