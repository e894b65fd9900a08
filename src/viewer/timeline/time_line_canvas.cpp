// The time-line canvas: its graphs and their readouts.
#include "viewer/timeline/time_line_canvas.h"

#include "record_info/brevet.h"
#include "toolkit/graph/digital/y_graph_panel_digital.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {
namespace {

// In unit sizes.
constexpr int leftMargin = 12;
constexpr int rightMargin = 6;

} // namespace

void TimeLineCanvas::create()
{
    auto frame = std::make_unique<YGraphFrame>(true, m_viewKind == ViewKind::Overlay);
    frame->create();
    frame->setMaximumGraphs(maxGraphs);
    if (IsTrendView())
        frame->setMode(YGraphFrame::TimeOfDayMode);
    frame->setLeftMargin(leftMargin * getUnitSize());
    frame->setRightMargin(rightMargin * getUnitSize());
    frame->setFlag(YGraphFlag::XIntercept, false);
    frame->setFlag(YGraphFlag::Grid, false);
    add(std::move(frame))->resizeMargins();

    AddAnalogGraph();
    SetPrecision(settings().precision);
}

// Graphs

void TimeLineCanvas::resetAnalogGraph(YGraphPanel& graph)
{
    graph.setAutoColoring(false);
    applyCrossHairDefault(graph);
    installMeter(graph, Readout::Values);
}

bool TimeLineCanvas::AddAnalogGraph()
{
    YGraphFrame* frame = graphFrame();
    if (YGraphPanel* graph = frame ? frame->addAnalogGraph() : nullptr) {
        graph->enableManualPrecision(true);
        graph->setManualPrecision(settings().precision);
        resetAnalogGraph(*graph);
    }
    return frame != nullptr;
}

bool TimeLineCanvas::AddDigitalGraph()
{
    YGraphFrame* frame = graphFrame();
    if (auto* graph = frame ? dynamic_cast<YGraphPanelDigital*>(frame->addDigitalGraph()) : nullptr) {
        graph->enableManualPrecision(true);
        graph->setManualPrecision(settings().precision);
        graph->setAutoColoring(true);
        graph->setBandPainter(false);
        refreshFrame();
    }
    return frame != nullptr;
}

bool TimeLineCanvas::EnsureGraphCount(int count)
{
    for (int missing = count - GetGraphCount(); missing > 0; --missing)
        AddAnalogGraph();
    for (YGraphPanel* graph : GetGraphList()) {
        if (meterOf(graph))
            resetAnalogGraph(*graph);
    }
    return graphFrame() != nullptr;
}

void TimeLineCanvas::RemoveActiveGraph()
{
    YGraphPanel* graph = GetActiveGraph();
    if (!graph)
        return;
    const int index = GetGraphList().indexOf(graph);
    graph->getParent()->remove(graph).reset();
    SetActiveGraphIndex(std::min(index, GetGraphCount() - 1));
    refreshFrame();
}

void TimeLineCanvas::RemoveAllGraphs()
{
    for (YGraphPanel* graph : GetGraphList())
        graph->getParent()->remove(graph).reset();
    refreshFrame();
}

void TimeLineCanvas::moveActiveGraph(void (YGraphPanel::*move)())
{
    if (YGraphPanel* graph = GetActiveGraph()) {
        (graph->*move)();
        refreshFrame();
        graphFrame()->focusGraph(graph);
    }
}

void TimeLineCanvas::RaiseActiveGraph()
{
    moveActiveGraph(&YGraphPanel::raiseGraph);
}

void TimeLineCanvas::LowerActiveGraph()
{
    moveActiveGraph(&YGraphPanel::lowerGraph);
}

void TimeLineCanvas::selectNeighbour(int step)
{
    if (const int count = GetGraphCount(); count > 0)
        SetActiveGraphIndex((GetGraphList().indexOf(GetActiveGraph()) + step + count) % count);
}

void TimeLineCanvas::SetActiveGraphIndex(int index)
{
    if (YGraphPanel* graph = GetGraphList()[index])
        graphFrame()->focusGraph(graph);
}

// Readouts

void TimeLineCanvas::installMeter(YGraphPanel& graph, Readout readout)
{
    if (auto* analog = dynamic_cast<YGraphPanelAnalog*>(&graph)) {
        analog->setMeter(makeMeter(readout));
        analog->updateMarkerLabels();
        refreshFrame();
    }
}

void TimeLineCanvas::lockMarkersOneCycleApart()
{
    // A lock keeps the distance that the markers have when it is made.
    if (IsMarkerLock())
        ToggleMarkerLock();

    // Within the last cycle of the data it is marker X that gives way.
    const double cycle = 1.0 / GetSystemFrequency();
    const double x = GetMarkerPositions().x;
    const double o = std::fmin(x + cycle, GetXExtents().high);
    if (o < x + cycle)
        SetMarkerXPosition(o - cycle);
    SetMarkerOPosition(o);
    ToggleMarkerLock();
}

void TimeLineCanvas::showReadout(Readout readout)
{
    if (!meterOf(GetActiveGraph()))
        return;
    const auto [x, o] = GetMarkerPositions();
    const bool measures = readout != Readout::Values && readout != Readout::AbsoluteTime;
    if (measures && (std::isnan(x) || std::isnan(o)))
        return;

    if (readout == Readout::SymmetricalComponents || (readout == Readout::Harmonics && !IsMarkerLock()))
        lockMarkersOneCycleApart();
    installMeter(*focusActiveGraph(), readout);
    if (const CBrevet* record = GetActiveRecord(); record && readout == Readout::SymmetricalComponents)
        SetPhaseRotation(static_cast<PhaseSequence>(record->GetPhaseRotation()));
}

void TimeLineCanvas::hideReadout()
{
    if (readoutOf(GetActiveGraph()) == Readout::SymmetricalComponents && IsMarkerLock())
        ToggleMarkerLock();
    showReadout(Readout::Values);
}

void TimeLineCanvas::ShowTimeAlignment(bool on)
{
    if (!GetActiveTrace())
        return;
    YGraphPanel* graph = focusActiveGraph();
    graph->setOffsetEnabled(on);
    if (on)
        graph->updateOffsetControl();
    refreshFrame();
}

void TimeLineCanvas::SetPhaseRotation(PhaseSequence rotation)
{
    if (auto* meter = dynamic_cast<CSymComMeter*>(meterOf(GetActiveGraph()))) {
        meter->setPhaseSequence(rotation);
        UpdateAllMarkerLabels();
    }
}

TimeLineCanvas::PhaseSequence TimeLineCanvas::GetPhaseRotation() const
{
    const auto* meter = dynamic_cast<const CSymComMeter*>(meterOf(GetActiveGraph()));
    return meter ? meter->phaseSequence() : PhaseSequence::ABC;
}

void TimeLineCanvas::ToggleMarkers()
{
    GraphCanvas::ToggleMarkers();
    const auto showsHarmonics = [](const YGraphPanel* graph) { return readoutOf(graph) == Readout::Harmonics; };
    if (AreMarkersShown() && !IsMarkerLock() && std::ranges::any_of(GetGraphList(), showsHarmonics))
        lockMarkersOneCycleApart();
}

void TimeLineCanvas::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const bool up = key == Qt::Key_Up;
        if (control) {
            up ? RaiseActiveGraph() : LowerActiveGraph();
        } else {
            up ? SelectPreviousGraph() : SelectNextGraph();
            UpdateTriggerMarker();
        }
    } else if (key == Qt::Key_Insert) {
        control ? AddDigitalGraph() : AddAnalogGraph();
    } else if (key == Qt::Key_Delete && !control && !modifiers.testFlag(Qt::AltModifier)) {
        RemoveActiveGraph();
    } else {
        GraphCanvas::HandleKey(key, modifiers);
    }
}

} // namespace zek::sarvex
