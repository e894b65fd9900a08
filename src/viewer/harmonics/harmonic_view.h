// The view of the harmonics of up to three channels.
#pragma once

#include "viewer/harmonics/analysis_view.h"
#include "viewer/harmonics/harmonic_canvas.h"

namespace zek::sarvex {

class CYHarmonicView : public AnalysisView {
    Q_OBJECT

public:
    CYHarmonicView() : AnalysisView(ViewKind::Harmonic) {}

    /// Null before the initial update.
    CHarmonicCanvas* canvas() const { return static_cast<CHarmonicCanvas*>(graphCanvas()); }

protected:
    std::unique_ptr<GraphCanvas> makeCanvas() override;
};

} // namespace zek::sarvex
