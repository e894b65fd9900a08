// The canvas of the time-line, overlay and trend views: a stack of analog and digital graphs over one time axis.
#pragma once

#include "viewer/common/graph_canvas.h"
#include "viewer/meters/sym_com_meter.h"
#include "viewer/shell/views/view_kind.h"
#include "viewer/timeline/readout.h"

namespace zek::sarvex {

/// In an overlay an analog graph collects traces; otherwise the next trace replaces the one that it holds.
class TimeLineCanvas : public GraphCanvas {
    Y_OBJECT(TimeLineCanvas, GraphCanvas)

public:
    using PhaseSequence = CSymComMeter::PhaseSequence;

    static constexpr int maxGraphs = 36;
    static constexpr int graphsPerPrintedPage = 9;

    explicit TimeLineCanvas(CSarvexDoc* document = nullptr) : GraphCanvas(document) {}

    /// Takes effect in `create`.
    void SetViewKind(ViewKind kind) { m_viewKind = kind; }
    ViewKind GetViewKind() const { return m_viewKind; }
    bool IsTrendView() const { return m_viewKind == ViewKind::Trend; }
    /// Builds the frame, with one empty analog graph.
    void create() override;

    // Graphs

    /// A new graph becomes the active one. These three are false only without a frame; a full frame adds nothing.
    bool AddAnalogGraph();
    bool AddDigitalGraph();
    /// Adds analog graphs up to that count, and gives every analog graph the default readout again.
    bool EnsureGraphCount(int count);
    void RemoveActiveGraph();
    void RemoveAllGraphs();
    void RaiseActiveGraph();
    void LowerActiveGraph();
    /// These two go round.
    void SelectPreviousGraph() { selectNeighbour(-1); }
    void SelectNextGraph() { selectNeighbour(1); }
    void SetActiveGraphIndex(int index);

    // Readouts of the active graph, if it is analog

    /// Does nothing for one that measures between the markers while these have no place. Harmonics and symmetrical
    /// components lock the markers one cycle apart.
    void showReadout(Readout readout);
    /// Back to the values. Leaving the symmetrical components unlocks the markers.
    void hideReadout();
    void ShowTimeAlignment(bool on);
    /// Of the symmetrical components; ABC while another readout shows.
    void SetPhaseRotation(PhaseSequence rotation);
    PhaseSequence GetPhaseRotation() const;

    void ToggleMarkers() override;
    void HandleKey(int key, Qt::KeyboardModifiers modifiers) override;

    // Printing: by pages of graphs or, extended, the whole time span over several pages

    void SetExtendedPrint(bool on) { m_extendedPrint = on; }
    bool IsExtendedPrint() const { return m_extendedPrint; }
    /// The share of the time span that a page shows; ignored unless above 0.
    void SetPrintExtension(double share);
    double GetPrintExtension() const { return m_printExtension; }

    int getPageSpread() override;
    int getLeastPageHeight() const override;
    void beginPrint() override;
    void print() override;
    void endPrint() override;
    void doLayout() override;

private:
    void selectNeighbour(int step);
    void moveActiveGraph(void (YGraphPanel::*move)());
    void resetAnalogGraph(YGraphPanel& graph);
    void lockMarkersOneCycleApart();
    void installMeter(YGraphPanel& graph, Readout readout);

    ViewKind m_viewKind = ViewKind::Timeline;
    bool m_extendedPrint = false;
    double m_printExtension = 0.25;
    /// The canvas's own frame while printing, when a copy of it stands in for each page.
    std::unique_ptr<YGraphFrame> m_screenFrame;
};

} // namespace zek::sarvex
