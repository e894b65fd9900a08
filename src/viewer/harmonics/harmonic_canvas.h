// The harmonic view's canvas: waves above their spectra, as bars and in a table, and their total distortion.
#pragma once

#include "toolkit/analysis/y_harmonic_frame.h"
#include "viewer/harmonics/analysis_canvas.h"

namespace zek::sarvex {

class CHarmonicCanvas : public AnalysisCanvas {
    Y_OBJECT(CHarmonicCanvas, AnalysisCanvas)

public:
    using AnalysisCanvas::AnalysisCanvas;

    void create() override;
    YHarmonicFrame* harmonicFrame() const { return dynamic_cast<YHarmonicFrame*>(outerFrame()); }

    void ToggleMarkers() override;
};

} // namespace zek::sarvex
