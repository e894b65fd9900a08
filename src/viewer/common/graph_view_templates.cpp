// The graph view: storing it into a template's description, and what of a description all graph views restore alike.
#include "platform/core/prompts.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/graph/digital/y_graph_panel_digital.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/common/graph_view.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/zek_record.h"
#include "viewer/templates/template_manager.h"

#include <QScopeGuard>

namespace zek::sarvex {
namespace {

int indexAmong(std::vector<CBrevet*>& records, CBrevet* record)
{
    if (std::ranges::find(records, record) == records.end())
        records.push_back(record);
    return static_cast<int>(std::ranges::find(records, record) - records.begin());
}

TraceInfo describeTrace(const YCurve& trace, const ZEKRecord& channel, std::vector<CBrevet*>& records)
{
    TraceInfo info;
    info.recordIndex = indexAmong(records, channel.GetBrevet());
    info.channelName = channel.getTraceName();
    info.channelNumber = channel.GetChannelNumber();
    info.channelType = channel.GetChannelType();
    info.color = trace.getColor();
    info.lineColor = toColorRef(trace.getLineColor());
    info.xOffset = trace.getXOffset();
    return info;
}

} // namespace

void GraphView::StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records)
{
    if (!m_canvas)
        return;
    const GraphCanvas::Markers markers = m_canvas->GetMarkerPositions();
    const Interval range = m_canvas->GetXRange();

    info.RemoveAll();
    info.canvasState = storedKind();
    info.frameTitle = m_canvas->GetFrameTitle();
    info.viewKind = m_canvas->GetUnitMode() == UnitMode::Primary ? ValueScale::Primary : ValueScale::Secondary;
    info.active = isVisible();
    info.markersShown = m_canvas->AreMarkersShown();
    info.markerX = markers.x;
    info.markerO = markers.o;
    info.xMin = range.low;
    info.xMax = range.high;
    info.triggerShown = m_canvas->IsTriggerEnabled();
    info.leftMargin = m_canvas->GetLeftMargin();
    for (const YGraphPanel* graph : m_canvas->GetGraphList())
        info.graphs.push_back(describeGraph(*graph, records));

    theApp().templateManager().storeTitleOptions(info);
    if (m_canvas->isShown(YGraphFlag::Glyphs))
        info.viewTitleOptions |= ViewInfo::legendsShownBit;
    if (m_canvas->IsMarkerLock())
        info.viewTitleOptions |= ViewInfo::markersLockedBit;
}

GraphInfo GraphView::describeGraph(const YGraphPanel& graph, std::vector<CBrevet*>& records) const
{
    GraphInfo info;
    info.kind = dynamic_cast<const YGraphPanelDigital*>(&graph) ? GraphKind::Digital : GraphKind::Analog;
    info.gridOn = graph.isGridEnabled();
    info.yMin = graph.getYRange().low;
    info.yMax = graph.getYRange().high;
    info.meterFlags = meterFlagsOf(graph);
    if (const auto* analog = dynamic_cast<const YGraphPanelAnalog*>(&graph)) {
        info.xIntercept = analog->getXIntercept();
        info.manualYRange = analog->isManualRangeY();
    }

    for (const YCurve* trace : graph.getCurveList()) {
        if (recordOf(trace))
            info.traces.push_back(describeTrace(*trace, *producerOf(trace), records));
    }
    // An empty graph holds a placeholder, so that the template still names the record's device.
    if (graph.getCurveList().isEmpty() && activeRecord())
        info.traces.emplace_back().recordIndex = indexAmong(records, activeRecord());
    return info;
}

void GraphView::rebuild(const ViewInfo& info, const CBrevet* record, const std::function<void()>& buildGraphs)
{
    if (!m_canvas)
        return;
    const prompts::WaitCursor waitCursor;
    const YLayoutBatch oneLayout;

    // Set first, so that the samples are scaled once.
    if (info.viewKind == ValueScale::Primary || showsPrimaryOnly())
        m_canvas->SetUnitMode(UnitMode::Primary);
    else if (info.viewKind == ValueScale::Secondary)
        m_canvas->SetUnitMode(UnitMode::Alternative);

    {
        m_canvas->setBuilding(true);
        const auto built = qScopeGuard([this] { m_canvas->setBuilding(false); });
        buildGraphs();
    }
    restoreDisplay(info);
    restoreTitles(info, record);
    m_canvas->SetPrecision(settings().precision);
    redrawAll();
}

void GraphView::restoreMarkers(const ViewInfo& info)
{
    // The markers are refused outside the bounds of the axis, which this gives it.
    m_canvas->graphFrame()->resetZoomX();
    if (!info.markersShown)
        return;
    if (!m_canvas->AreMarkersShown())
        m_canvas->ToggleMarkers();
    m_canvas->SetMarkerXPosition(info.markerX);
    const bool limited = GetViewKind() != ViewKind::Trend;
    m_canvas->SetMarkerOPosition(limited ? std::fmin(info.markerO, m_canvas->GetXExtents().high) : info.markerO);
}

void GraphView::restoreDisplay(const ViewInfo& info)
{
    // A lock keeps the distance that the markers have when it is made.
    const bool locked = m_canvas->IsMarkerLock() || (info.viewTitleOptions & ViewInfo::markersLockedBit) != 0;
    if (m_canvas->IsMarkerLock())
        m_canvas->ToggleMarkerLock();
    restoreMarkers(info);
    if (locked)
        m_canvas->ToggleMarkerLock();

    // The Y ranges that follow the data cover the whole record, so that panning never takes a wave off its graph.
    m_canvas->graphFrame()->resetZoomY();
    if (info.triggerShown)
        m_canvas->ShowTriggerMarker(true);
    m_canvas->SetXRange(info.xMin, info.xMax);

    if (std::ranges::any_of(info.graphs, &GraphInfo::gridOn) && !m_canvas->isShown(YGraphFlag::Grid))
        m_canvas->ToggleGrid();
    if ((info.viewTitleOptions & ViewInfo::legendsShownBit) != 0 && !m_canvas->isShown(YGraphFlag::Glyphs))
        m_canvas->ToggleGlyphs();
}

void GraphView::restoreTitles(const ViewInfo& info, const CBrevet* record)
{
    m_canvas->SetFrameTitle(info.frameTitle);
    m_canvas->RefreshGraphInfo();
    if (record && theApp().templateManager().restoreTitleOptions(info))
        m_canvas->SetLeftMargin(info.leftMargin);
}

} // namespace zek::sarvex
