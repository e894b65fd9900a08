// The base of the views that show a `GraphCanvas`: their common commands, hints, keys and stored settings.
#pragma once

#include "viewer/common/graph_canvas.h"
#include "viewer/shell/hints.h"
#include "viewer/shell/views/base_view.h"

#include <functional>

namespace zek::sarvex {

class GraphInfo;

/// A subclass gives the canvas, adds its own commands with `handleOnCanvas`, and builds the graphs of a description.
///
/// Handled here: the commands on traces, markers, units, zoom, grid, ticks, trigger, titles, pictures and margins.
class GraphView : public CBaseView {
    Q_OBJECT

public:
    ~GraphView() override;

    /// Null before the initial update.
    GraphCanvas* graphCanvas() const { return m_canvas.get(); }

    /// Replaces the canvas by an empty one.
    void SetUpForActiveRecord() override;
    void StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records) override;
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Ends a drag from the channel tree.
    bool dispatchEvent(YEvent& event) override;

    /// "Graph Tools", at a point of the screen.
    void ShowContextMenu(QPoint point);

protected:
    using CanvasAction = std::function<void(GraphCanvas&)>;
    using CanvasTest = std::function<bool(const GraphCanvas&)>;

    GraphView();

    /// Not yet created.
    virtual std::unique_ptr<GraphCanvas> makeCanvas() = 0;
    /// What a template must make again; by default the view's kind.
    virtual ViewKind storedKind() const { return GetViewKind(); }
    /// Whether the graphs have information boxes, so that the title options offer their page.
    virtual bool hasGraphTitles() const { return true; }
    /// Secondary values are not offered.
    virtual bool showsPrimaryOnly() const { return false; }
    /// Of a graph's description.
    virtual std::uint32_t meterFlagsOf(const YGraphPanel& /*graph*/) const { return 0; }

    /// The command is enabled while there is a canvas that passes the test.
    void handleOnCanvas(CommandId id, CanvasAction action, CanvasTest isEnabled = {}, CanvasTest isChecked = {});
    static bool hasGraph(const GraphCanvas& canvas) { return canvas.GetActiveGraph() != nullptr; }
    static bool hasTrace(const GraphCanvas& canvas) { return canvas.GetActiveTrace() != nullptr; }

    /// Rebuilds the view from a description: sets the units, runs `buildGraphs` (see `TemplateTraces`), then restores
    /// range, markers, trigger, grid, legends, margin and titles. Layout and painting wait until it ends.
    void rebuild(const ViewInfo& info, const CBrevet* record, const std::function<void()>& buildGraphs);
    /// For a `buildGraphs` whose readouts need the markers; `rebuild` does it again afterwards.
    void restoreMarkers(const ViewInfo& info);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void handleTraceCommands();
    void handleMeasureCommands();
    void handleDisplayCommands();
    void handleViewCommands();
    void toggleCrossHair();
    void UpdateTitlePages();
    void showTraceInformation();
    void takeChannel(ViewHint hint, const CChannelRecInfo& channel);
    GraphInfo describeGraph(const YGraphPanel& graph, std::vector<CBrevet*>& records) const;
    void restoreDisplay(const ViewInfo& info);
    void restoreTitles(const ViewInfo& info, const CBrevet* record);

    std::unique_ptr<GraphCanvas> m_canvas;
    /// The trace of a channel that is being dragged out of the tree.
    std::unique_ptr<CChannel> m_draggedTrace;
};

} // namespace zek::sarvex
