// The graph canvas: ranges, zoom, display switches, the left margin and the keys.
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/common/graph_canvas.h"
#include "viewer/shell/dialogs/vertical_scale.h"

namespace zek::sarvex {
namespace {

/// In visible widths.
constexpr double panStep = 0.1;
constexpr Interval extentsWithoutFrame{0, 0.00001};

// In unit sizes.
constexpr int usualLeftMargin = 12;
constexpr int widestLeftMargin = 13;

} // namespace

Interval GraphCanvas::GetXRange() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getXRange() : Interval();
}

void GraphCanvas::SetXRange(double low, double high)
{
    YGraphFrame* frame = graphFrame();
    if (frame && low < high && frame->setXRange(low, high)) {
        axis()->updateStatusLabels();
        frame->invalidate();
    }
}

Interval GraphCanvas::GetXExtents() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->findXExtents() : extentsWithoutFrame;
}

std::optional<YGraphFrame::Aperture> GraphCanvas::GetAperture() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getAperture() : std::nullopt;
}

void GraphCanvas::pan(double step)
{
    if (YGraphAxis* scale = axis()) {
        scale->setSnapToGrid(false);
        graphFrame()->panDisplay(step);
        scale->setSnapToGrid(true);
    }
}

void GraphCanvas::PanLeft()
{
    pan(-panStep);
}

void GraphCanvas::PanRight()
{
    pan(panStep);
}

void GraphCanvas::onActiveGraph(void (YGraphPanel::*operation)())
{
    if (YGraphPanel* graph = focusActiveGraph())
        (graph->*operation)();
}

void GraphCanvas::ZoomInX()
{
    onActiveGraph(&YGraphPanel::zoomInX);
}

void GraphCanvas::ZoomOutX()
{
    onActiveGraph(&YGraphPanel::zoomOutX);
}

void GraphCanvas::ZoomInY()
{
    onActiveGraph(&YGraphPanel::zoomInY);
}

void GraphCanvas::ZoomOutY()
{
    onActiveGraph(&YGraphPanel::zoomOutY);
}

void GraphCanvas::UndoZoom()
{
    for (YGraphPanel* graph : GetGraphList())
        graph->undoZoom();
}

void GraphCanvas::ResetZoom()
{
    if (YGraphFrame* frame = graphFrame()) {
        frame->resetZoom();
        frame->updateMarkerLabels();
    }
}

void GraphCanvas::SetGraphYRange(int index, Interval range, double referenceLine, bool manual)
{
    auto* graph = dynamic_cast<YGraphPanelAnalog*>(GetGraphList()[index]);
    if (!graph)
        return;
    graph->setYRange(range.low, range.high);
    // Templates keep the reference line as the X intercept; the line that shows is the horizontal one.
    graph->setXIntercept(referenceLine);
    graph->setYIntercept(referenceLine);
    graph->setManualRangeY(manual);
    if (!manual)
        graph->resetZoomY();
    graph->updateMarkerLabels();
    graph->invalidate();
}

void GraphCanvas::rescaleManualRange(YGraphPanel& panel, std::optional<double> ratio)
{
    auto* graph = dynamic_cast<YGraphPanelAnalog*>(&panel);
    if (!graph || !graph->isManualRangeY() || ratio == 1.0)
        return;
    // A range chosen for the old units would cut the traces to a band of strokes in the new ones.
    if (!ratio) {
        SetGraphYRange(GetGraphList().indexOf(graph), graph->getYRange(), graph->getXIntercept(), false);
        return;
    }
    const Interval range = graph->getYRange();
    SetGraphYRange(GetGraphList().indexOf(graph), {range.low * *ratio, range.high * *ratio},
                   graph->getXIntercept() * *ratio, true);
}

void GraphCanvas::EditVerticalScale()
{
    const YPointer graph(dynamic_cast<YGraphPanelAnalog*>(focusActiveGraph()));
    if (!graph)
        return;
    const Interval range = graph->getYRange();
    CVertcalScale dialog(getView(0), range.low, range.high, graph->getXIntercept(), !graph->isManualRangeY());
    if (dialog.exec() == QDialog::Accepted && graph) {
        SetGraphYRange(GetGraphList().indexOf(graph), {dialog.minimum, dialog.maximum}, dialog.referenceLine,
                       !dialog.automatic);
    }
}

bool GraphCanvas::isShown(int flag) const
{
    const YGraphFrame* frame = graphFrame();
    return frame && frame->getFlag(flag);
}

void GraphCanvas::ToggleGrid()
{
    if (YGraphFrame* frame = graphFrame())
        frame->toggleGrids();
}

void GraphCanvas::ToggleTicks()
{
    if (YGraphFrame* frame = graphFrame())
        frame->toggleTicks();
}

void GraphCanvas::ToggleGlyphs()
{
    if (YGraphFrame* frame = graphFrame())
        frame->toggleGlyphs();
}

void GraphCanvas::showCrossHair(bool on)
{
    SetCrossHairDefault(on);
    for (YGraphPanel* graph : GetGraphList())
        applyCrossHairDefault(*graph);
}

void GraphCanvas::applyCrossHairDefault(YGraphPanel& graph) const
{
    if (!dynamic_cast<YGraphPanelAnalog*>(&graph))
        return;
    graph.setXLabel(hasCalendarAxis() ? "X-Axis" : "Time");
    graph.setYLabel("Amplitude");
    graph.setCrossHairEnabled(m_crossHairDefault);
}

void GraphCanvas::DecreaseLeftMargin()
{
    if (YGraphFrame* frame = graphFrame(); frame && frame->getLeftMargin() > getUnitSize())
        frame->setLeftMarginDyn(frame->getLeftMargin() - getUnitSize());
}

void GraphCanvas::IncreaseLeftMargin()
{
    if (YGraphFrame* frame = graphFrame(); frame && frame->getLeftMargin() < widestLeftMargin * getUnitSize())
        frame->setLeftMarginDyn(frame->getLeftMargin() + getUnitSize());
}

int GraphCanvas::GetLeftMargin() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getLeftMargin() : usualLeftMargin * getUnitSize();
}

void GraphCanvas::SetLeftMargin(int margin)
{
    const int widest = usualLeftMargin * getUnitSize();
    if (YGraphFrame* frame = graphFrame(); frame && margin >= -widest && margin <= widest)
        frame->setLeftMarginDyn(std::abs(margin));
}

void GraphCanvas::handleArrowKey(bool forward, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (!control)
            pan(forward ? panStep : -panStep);
        return;
    }
    if (!control || IsMarkerLock())
        forward ? MoveMarkerXRight() : MoveMarkerXLeft();
    if (control || IsMarkerLock())
        forward ? MoveMarkerORight() : MoveMarkerOLeft();
}

void GraphCanvas::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    struct Binding {
        int key;
        bool control;
        void (GraphCanvas::*operation)();
    };
    static constexpr Binding bindings[] = {
        {Qt::Key_Delete, true, &GraphCanvas::DeleteActiveTrace},
        {Qt::Key_B, true, &GraphCanvas::CopyPicture},
        {Qt::Key_C, true, &GraphCanvas::CopyTrace},
        {Qt::Key_D, true, &GraphCanvas::CopyGraphData},
        {Qt::Key_G, false, &GraphCanvas::ToggleGrid},
        {Qt::Key_G, true, &GraphCanvas::ToggleGrid},
        {Qt::Key_M, false, &GraphCanvas::ToggleMarkers},
        {Qt::Key_M, true, &GraphCanvas::ExportPicture},
        {Qt::Key_R, true, &GraphCanvas::ResetZoom},
        {Qt::Key_T, false, &GraphCanvas::ToggleTicks},
        {Qt::Key_T, true, &GraphCanvas::EditFrameTitle},
        {Qt::Key_V, true, &GraphCanvas::PasteTrace},
        {Qt::Key_Y, true, &GraphCanvas::EditVerticalScale},
        {Qt::Key_Z, true, &GraphCanvas::UndoZoom},
        {Qt::Key_Plus, false, &GraphCanvas::ZoomInX},
        {Qt::Key_Plus, true, &GraphCanvas::ZoomInY},
        {Qt::Key_Minus, false, &GraphCanvas::ZoomOutX},
        {Qt::Key_Minus, true, &GraphCanvas::ZoomOutY},
    };

    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const auto* binding = std::ranges::find_if(
        bindings, [&](const Binding& candidate) { return candidate.key == key && candidate.control == control; });
    if (binding != std::end(bindings))
        (this->*binding->operation)();

    if (key == Qt::Key_Left || key == Qt::Key_Right)
        handleArrowKey(key == Qt::Key_Right, modifiers);
    else if (key == Qt::Key_R && modifiers.testFlag(Qt::AltModifier))
        EditTraceColour();
    else if (key == Qt::Key_A && modifiers.testFlag(Qt::AltModifier))
        ClearActiveGraph();
}

} // namespace zek::sarvex
