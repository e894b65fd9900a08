// The graph view: the commands that all graph views answer alike.
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/common/graph_view.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/dialogs/trace_property_sheet.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {
namespace {

bool hasAnyGraph(const GraphCanvas& canvas)
{
    return canvas.GetGraphCount() > 0;
}

auto shows(int flag)
{
    return [flag](const GraphCanvas& canvas) { return canvas.isShown(flag); };
}

auto isIn(UnitMode mode)
{
    return [mode](const GraphCanvas& canvas) { return canvas.GetUnitMode() == mode; };
}

/// The axis stays where it is: scrolling it to the trigger would shift a record whose trigger lies before the
/// middle of the view, and hiding the marker would not shift it back.
void toggleTriggerMarker(GraphCanvas& canvas)
{
    canvas.ShowTriggerMarker(!canvas.IsTriggerEnabled());
}

} // namespace

void GraphView::handleOnCanvas(CommandId id, CanvasAction action, CanvasTest isEnabled, CanvasTest isChecked)
{
    handle(
        id, [this, action = std::move(action)] { action(*m_canvas); },
        [this, isEnabled = std::move(isEnabled), isChecked = std::move(isChecked)](CommandState& state) {
            state.enabled = m_canvas && (!isEnabled || isEnabled(*m_canvas));
            if (isChecked)
                state.checked = m_canvas && isChecked(*m_canvas);
        });
}

void GraphView::handleTraceCommands()
{
    handleOnCanvas(Command::CopyTrace, &GraphCanvas::CopyTrace, hasTrace);
    handleOnCanvas(Command::PasteTrace, &GraphCanvas::PasteTrace, hasGraph);
    handleOnCanvas(Command::DeleteTrace, &GraphCanvas::DeleteActiveTrace, hasTrace);
    handleOnCanvas(Command::DeleteAllTraces, &GraphCanvas::ClearActiveGraph, hasTrace);
    handleOnCanvas(Command::CopyTraceData, &GraphCanvas::CopyGraphData, hasTrace);
    handleOnCanvas(Command::ChangeTraceColor, &GraphCanvas::EditTraceColour, hasTrace);
    handleOnCanvas(
        Command::TraceInformation, [this](GraphCanvas&) { showTraceInformation(); }, hasTrace);
}

void GraphView::handleMeasureCommands()
{
    handleOnCanvas(Command::Markers, &GraphCanvas::ToggleMarkers, {}, &GraphCanvas::AreMarkersShown);
    handleOnCanvas(Command::LockMarkers, &GraphCanvas::ToggleMarkerLock, {}, &GraphCanvas::IsMarkerLock);
    handleOnCanvas(Command::ShowTriggerMarker, toggleTriggerMarker, hasGraph, &GraphCanvas::IsTriggerEnabled);
    handleOnCanvas(
        Command::CrossHair, [this](GraphCanvas&) { toggleCrossHair(); }, {},
        [this](const GraphCanvas&) { return m_crossHair; });
    handleOnCanvas(Command::Primary, &GraphCanvas::UsePrimaryUnits, {}, isIn(UnitMode::Primary));
    handleOnCanvas(
        Command::Secondary, &GraphCanvas::UseAlternativeUnits,
        [this](const GraphCanvas&) { return !showsPrimaryOnly(); }, isIn(UnitMode::Alternative));
    handle(Command::ScaleIndicator, {}, [this](CommandState& state) {
        const bool secondary = m_canvas && m_canvas->GetUnitMode() == UnitMode::Alternative;
        state.text = secondary ? "Scale: Secondary" : "Scale: Primary";
    });
}

void GraphView::handleDisplayCommands()
{
    handleOnCanvas(Command::ZoomInX, &GraphCanvas::ZoomInX, hasGraph);
    handleOnCanvas(Command::ZoomOutX, &GraphCanvas::ZoomOutX, hasGraph);
    handleOnCanvas(Command::ZoomInY, &GraphCanvas::ZoomInY, hasGraph);
    handleOnCanvas(Command::ZoomOutY, &GraphCanvas::ZoomOutY, hasGraph);
    handleOnCanvas(Command::UndoZoom, &GraphCanvas::UndoZoom, hasAnyGraph);
    handleOnCanvas(Command::ResetZoom, &GraphCanvas::ResetZoom, hasAnyGraph);
    handleOnCanvas(Command::ChangeScale, &GraphCanvas::EditVerticalScale, hasTrace);

    handleOnCanvas(Command::ShowGrid, &GraphCanvas::ToggleGrid, hasAnyGraph, shows(YGraphFlag::Grid));
    handleOnCanvas(Command::ShowTicks, &GraphCanvas::ToggleTicks, hasAnyGraph, shows(YGraphFlag::Ticks));
    handleOnCanvas(
        Command::ShowLegends, &GraphCanvas::ToggleGlyphs,
        [](const GraphCanvas& canvas) { return hasTrace(canvas) && canvas.graphFrame()->isOverlay(); },
        shows(YGraphFlag::Glyphs));
    handleOnCanvas(Command::DecreaseLeftMargin, &GraphCanvas::DecreaseLeftMargin);
    handleOnCanvas(Command::IncreaseLeftMargin, &GraphCanvas::IncreaseLeftMargin);
}

void GraphView::handleViewCommands()
{
    handleOnCanvas(Command::Titles, [this](GraphCanvas& canvas) {
        theApp().templateManager().ShowTitleOptions(canvas.GetFrameTitle());
        UpdateTitlePages();
    });
    handleOnCanvas(Command::ChangeViewTitle, &GraphCanvas::EditFrameTitle);
    handleOnCanvas(Command::CopyToClipboard, &GraphCanvas::CopyPicture);
    handleOnCanvas(Command::SaveAsMetaFile, &GraphCanvas::ExportPicture);
}

void GraphView::toggleCrossHair()
{
    const auto isAnalog = [](const YGraphPanel* graph) { return dynamic_cast<const YGraphPanelAnalog*>(graph); };
    if (std::ranges::none_of(m_canvas->GetGraphList(), isAnalog))
        return;
    m_crossHair = !m_crossHair;
    m_canvas->showCrossHair(m_crossHair);
}

void GraphView::showTraceInformation()
{
    CTracePropertySheet("Properties", m_canvas->GetActiveTrace()->getTooltipText({}), this).exec();
}

} // namespace zek::sarvex
