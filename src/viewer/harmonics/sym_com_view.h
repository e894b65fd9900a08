// The view of the phasors and symmetrical components of three phases.
#pragma once

#include "viewer/harmonics/analysis_view.h"
#include "viewer/harmonics/sym_com_canvas.h"

namespace zek::sarvex {

class CYSymComView : public AnalysisView {
    Q_OBJECT

public:
    CYSymComView();

    /// Null before the initial update.
    CSymComCanvas* canvas() const { return static_cast<CSymComCanvas*>(graphCanvas()); }

protected:
    std::unique_ptr<GraphCanvas> makeCanvas() override;

private:
    void handleRotation(CommandId command, PhaseSequence rotation);
};

} // namespace zek::sarvex
