// How the graph frame answers commands, keys and the wheel.
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/frames/y_graph_client.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

/// In visible widths.
constexpr double panStep = 0.1;
constexpr double finePanStep = 0.01;

constexpr QStringView keysOfTheGraph = u"+-NOP";

} // namespace

bool YGraphFrame::onCommand(YEvent& event)
{
    auto* const graph = dynamic_cast<YGraphPanel*>(event.source);
    const bool fromClient = dynamic_cast<YGraphClient*>(event.source) != nullptr;

    switch (event.arg) {
    case 0:
        if (graph) {
            const YPointer self(this);
            graphActed(*graph, event);
            return !self || YGraphFrameBase::onCommand(event);
        }
        if (fromClient && event.isAction(YGraphAction::ComponentAdded))
            graphAdded();
        else if (fromClient && event.isAction(YGraphAction::ComponentRemoved))
            YLayoutBatch::layout(*this);
        else
            return YGraphFrameBase::onCommand(event);
        return true;
    case ToggleMarkers:
    case YGraphCommand::ToggleMarkers:
        toggleMarkers();
        return true;
    case YGraphCommand::ToggleTrigger:
        toggleTrigger();
        return true;
    case YGraphAxis::PanControlId:
        panControlMoved(event);
        return true;
    case YGraphAxis::AxisId:
        axisChanged();
        return true;
    case YGraphCommand::ZoomChanged:
        if (graph)
            syncronizeGraphs(graph);
        return true;
    default:
        return runAddGraphCommand(event.arg) || runDisplayCommand(event.arg) || YGraphFrameBase::onCommand(event);
    }
}

void YGraphFrame::graphActed(YGraphPanel& graph, const YEvent& event)
{
    if (event.isAction(YGraphAction::Activate)) {
        setActiveGraph(&graph);
    } else if (event.isAction(YGraphAction::CurveAdded)) {
        if (std::exchange(m_resetOnFirstCurve, false))
            resetZoomX();
        setActiveGraph(&graph);
        actionEvent(YGraphAction::CurveAdded);
    } else if (event.isAction(YGraphAction::CurveRemoved) && getCurveList().isEmpty()) {
        setTitle("Time Graph");
        invalidate();
    }
    updateMarkerLabels();
}

void YGraphFrame::graphAdded()
{
    YLayoutBatch::layout(*this);
    syncronizeRanges();
    syncronizeMarkers();
    if (const auto aperture = getAperture())
        setPanControl(aperture->start, aperture->width);
    syncronizeFlags();
}

void YGraphFrame::axisChanged()
{
    if (!getAxis())
        return;
    syncronizeRanges();
    syncronizeMarkers();
    updateMarkerLabels();
    updateOffsetControls();
    showApertureOnScrollbar();
    invalidate();
}

void YGraphFrame::panControlMoved(const YEvent& event)
{
    YGraphAxis* const axis = getAxis();
    const auto thumb = axis ? axis->getAperture() : std::nullopt;
    if (!thumb)
        return;
    setAperture(thumb->position, thumb->aperture);
    syncronizeRanges();
    // Resizing the thumb can take a time axis to another unit.
    axis->updateStatusLabels();
    if (event.isAction("drag"))
        repaint();
    else
        invalidate();
}

bool YGraphFrame::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::KeyDown && runEditingKey(event))
        return true;
    if (const QChar letter = keyLetter(event); !letter.isNull()) {
        if (keysOfTheGraph.contains(letter))
            return passToActiveGraph(event);
        if (runLetterKey(letter))
            return true;
    }
    return YGraphFrameBase::processKeyEvent(event);
}

bool YGraphFrame::runEditingKey(const YEvent& event)
{
    const double step = event.isShiftDown() ? finePanStep : panStep;
    YGraphPanel* const graph = getActiveGraph();
    switch (event.arg) {
    case YKey::PageUp:
    case YKey::PageDown:
        if (graph) {
            if (event.arg == YKey::PageUp)
                graph->raiseGraph();
            else
                graph->lowerGraph();
            // The active index has to move along, or the next key would move the neighbour back.
            setActiveGraph(graph);
        }
        return true;
    case YKey::Left:
        panDisplay(-step);
        return true;
    case YKey::Right:
        panDisplay(step);
        return true;
    case YKey::Insert:
        addAnalogGraph();
        return true;
    case YKey::Delete:
        deleteActiveGraph();
        return true;
    default:
        return false;
    }
}

bool YGraphFrame::runLetterKey(QChar letter)
{
    switch (letter.unicode()) {
    case 'K':
        toggleGlyphs();
        actionEvent(YGraphAction::Update);
        return true;
    case 'M':
        toggleMarkers();
        return true;
    case 'T':
        toggleTrigger();
        return true;
    case 'R':
        resetZoom();
        return true;
    case 'X':
        resetZoomX();
        return true;
    case 'Y':
        resetZoomY();
        return true;
    default:
        return runFlagKey(letter);
    }
}

void YGraphFrame::deleteActiveGraph()
{
    const int index = m_activeIndex;
    if (YGraphPanel* graph = getActiveGraph())
        graph->removeGraph();
    const YVector<YGraphPanel> graphs = getGraphList();
    if (!graphs.isEmpty())
        setActiveGraph(index < 0 ? nullptr : graphs[index % graphs.size()]);
}

void YGraphFrame::mouseWheel(YEvent& event)
{
    const YScrollPane* pane = scrollPane();
    YScrollbar* const bar = pane ? pane->getVerticalScrollbar() : nullptr;
    if (!bar || event.extra == 0)
        return;
    const bool up = event.extra > 0;
    bar->offsetAperture(up ? bar->getIncrement() : -bar->getIncrement());
    bar->actionEvent(up ? "up" : "down");
    invalidate();
}

} // namespace zek
