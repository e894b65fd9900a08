// A bar graph of spectra: the magnitude or the phase of each curve's frequency analysis.
#pragma once

#include "toolkit/graph/bars/y_bar_graph_panel.h"
#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek {

/// The graph's owner computes the spectra and puts them into `results`. Fires "display_switch" when it changes
/// between magnitude and phase, and "update" after its dialog.
class YFreqGraph : public YBarGraphPanel {
    Y_OBJECT(YFreqGraph, YBarGraphPanel)

public:
    enum Command : int { ShowMagnitude = 420, ShowPhase = 421 };
    /// The traces of a result.
    enum Trace : int { MagnitudeTrace, PhaseTrace };

    static constexpr const char* displaySwitchAction = "display_switch";

    YFreqGraph();

    /// The graph has no meter, offset control or annotations.
    void create() override;

    /// Result i belongs to curve i. They are neither copied nor stored.
    RecordList& results() { return m_results; }
    const RecordList& results() const { return m_results; }

    /// Each switches the other plot to the opposite, and fits the Y range.
    void setMagnitudePlot(bool on) { setPhasePlot(!on); }
    void setPhasePlot(bool on);
    bool isMagnitudePlot() const { return !m_phasePlot; }
    bool isPhasePlot() const { return m_phasePlot; }
    /// For the owner's transform: X in harmonic orders, Y relative to the fundamental. The range update switch of
    /// that axis then tells whether the value changed.
    void setNormXAxis(bool on);
    void setNormYAxis(bool on);
    bool isXAxisNorm() const { return m_normalizeX; }
    bool isYAxisNorm() const { return m_normalizeY; }
    /// Also repaints.
    void toggleFlag(int flag);

    Interval findXExtents() const override;
    Interval findYExtents() const override;
    bool resetZoomY() override;
    /// Magnitude and phase of every result, from bin 1 at the earliest. False without results.
    bool copyData(double x1, double x2) override;

    bool canContain(const YComponent& /*component*/) const override { return false; }
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    bool properties(QWidget* parent) override;
    void mousePressed(YEvent& /*event*/) override {}
    void mouseDragged(YEvent& /*event*/) override {}
    void mouseReleased(YEvent& /*event*/) override {}
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    YRecordProducer* getBarRecord(const YCurve& curve) const override;
    double getSlotWidth(const YRecordProducer& record) const override;
    bool isHatched(const YCurve& curve) const override { return curve.isGlyphVisible(); }
    BarStyle getBarStyle(const YCurve& curve, const YRecordProducer& record) const override;

private:
    /// With the shown trace selected; null when there is no such result.
    YRecord* getShownResult(int index) const;
    /// Those of the curves, up to the first curve that has none.
    YVector<YRecord> getShownResults() const;
    bool runOwnCommand(int command);

    RecordList m_results;
    bool m_normalizeX = true;
    bool m_normalizeY = false;
    bool m_phasePlot = false;
};

} // namespace zek
