// A time graph above the phasors of its marker window: the phases and their three sequence components.
#pragma once

#include "toolkit/analysis/y_analysis_frame.h"
#include "toolkit/analysis/y_phasor_panel.h"

namespace zek {

/// The transform runs only while the graph holds exactly the maximum number of curves. It gives one record for each,
/// with magnitudes in trace 0 and degrees in trace 1; sample k goes to panel k. The phasors are lettered in order,
/// unless trace 0 names its phase.
class YPhasorFrame : public YAnalysisFrame {
    Y_OBJECT(YPhasorFrame, YAnalysisFrame)

public:
    enum Panel : int { PhasePanel, PositiveSequencePanel, NegativeSequencePanel, ZeroSequencePanel, PanelCount };

    explicit YPhasorFrame(int maximumCurves = defaultMaximumCurves) : YAnalysisFrame(maximumCurves) {}

    void create() override;

    YVector<YPhasorPanel> getPhasorPanelList() const;
    /// Takes a `Panel`; null when there is no such panel.
    YPhasorPanel* getPhasorGraph(int panel) const { return getPhasorPanelList()[panel]; }

    /// Follows "Phase" in the first panel's title from the next analysis on.
    void setPhaseRotation(const QString& text) { m_phaseRotation = text; }
    const QString& getPhaseRotation() const { return m_phaseRotation; }

    /// Runs the analysis now.
    void updatePhasorFrame() { analyse(); }

    void enableManualPrecision(bool on) override;
    void setManualPrecision(int digits) override;
    void Serialize(Archive& archive) override;

protected:
    void showResults() override;

private:
    QString m_phaseRotation;
};

} // namespace zek
