// The sequence view's canvas: the waves of three phases above their phasors and symmetrical components.
#pragma once

#include "toolkit/analysis/y_phasor_frame.h"
#include "viewer/harmonics/analysis_canvas.h"
#include "viewer/harmonics/sequence_transform.h"

namespace zek::sarvex {

class CSymComCanvas : public AnalysisCanvas {
    Y_OBJECT(CSymComCanvas, AnalysisCanvas)

public:
    using AnalysisCanvas::AnalysisCanvas;

    void create() override;
    YPhasorFrame* phasorFrame() const { return dynamic_cast<YPhasorFrame*>(outerFrame()); }

    /// Holds until the first trace is of another record, whose own rotation then applies.
    void SetPhaseRotation(PhaseSequence rotation);
    PhaseSequence GetPhaseRotation() const { return transform().phaseSequence(); }

    void tracesChanged() override;

protected:
    QString obstacle() const override;

private:
    SequenceTransform& transform() const;

    /// Only compared.
    const CBrevet* m_rotationRecord = nullptr;
};

} // namespace zek::sarvex
