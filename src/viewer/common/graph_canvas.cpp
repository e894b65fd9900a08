// The graph canvas: its frame, its traces, their units and colours, and its titles.
#include "viewer/common/graph_canvas.h"

#include "platform/core/prompts.h"
#include "record_info/brevet.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/digital/y_graph_panel_digital.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/common/titles.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/titles/graph_title.h"
#include "viewer/shell/traces/zek_record.h"
#include "viewer/shell/views/auto_scale_manager.h"
#include "viewer/templates/template_manager.h"

#include <QColorDialog>

#include <cmath>

namespace zek::sarvex {
namespace {

constexpr int usualFrequency = 60;

constexpr auto digitalOnAnalogMessage =
    "\"External or Event\" channel can not be placed on an Analog Graph.\n\n"
    "-Please create a digital graph using the \"Graph->Add Digital Graph\" option\n\n"
    "-If a digital graph is already created, select the graph ( click on the desired digital graph ) and then place "
    "the \"External\" channel";
constexpr auto analogOnDigitalMessage =
    "\"Analog\" channel can not be placed on a Digital Graph.\n\n"
    "-Please create an anlog  graph using the \"Graph->Add Analog Graph\" option\n\n"
    "-If an analog graph is already created, select the graph ( click on the desired analog graph ) and then place "
    "the \"Analog\" channel";

/// Keeps a channel that carries nothing but noise from filling its graph.
void setLeastYRange(YGraphPanel& graph, const YCurve& trace)
{
    auto* analog = dynamic_cast<YGraphPanelAnalog*>(&graph);
    const ZEKRecord* producer = producerOf(&trace);
    if (!analog || !producer)
        return;
    CAutoScaleManager limits(producer->GetChannelType(), producer->GetChannelNumber(), producer->GetBrevet());
    const bool limited = limits.CalculateLimits();
    analog->setAutoRangeCtrl(limited);
    if (limited)
        analog->setAutoRangeExtents(limits.GetMinLimit(), limits.GetMaxLimit());
}

} // namespace

GraphCanvas::GraphCanvas(CSarvexDoc* document) : m_document(document)
{
    setName("Untitled");
    setGrid(getUnitSize());
    setSize(8 * iLUPI, 21 * iLUPI / 2);
    setLayout(nullptr);
}

GraphCanvas::~GraphCanvas()
{
    // The traces go before their producers, which would otherwise tell each of them.
    removeAll();
}

YGraphFrame* GraphCanvas::graphFrame() const
{
    return find<YGraphFrame>("frame");
}

YGraphAxis* GraphCanvas::axis() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getAxis() : nullptr;
}

void GraphCanvas::doLayout()
{
    if (YComponent* frame = outerFrame()) {
        frame->setBounds({QPoint(), getSize().expandedTo(frame->getMinimumSize())});
        frame->invalidate();
    }
}

void GraphCanvas::refreshFrame()
{
    if (YComponent* frame = outerFrame()) {
        YLayoutBatch::layout(*frame);
        frame->invalidate();
    }
}

bool GraphCanvas::onCommand(YEvent& event)
{
    if (event.arg == 0) {
        const bool offsetChanged = event.isAction(YGraphAction::Update) && dynamic_cast<YSpinControl*>(event.source);
        if (event.isAction(YGraphAction::CurveAdded))
            traceAdded();
        else if (offsetChanged || event.isAction(YGraphAction::UpdateTrigger))
            UpdateTriggerMarker();
    }
    return YCanvas::onCommand(event);
}

// Graphs and traces

YVector<YGraphPanel> GraphCanvas::GetGraphList() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getGraphList() : YVector<YGraphPanel>();
}

YGraphPanel* GraphCanvas::GetActiveGraph() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getActiveGraph() : nullptr;
}

YGraphPanel* GraphCanvas::focusActiveGraph()
{
    YGraphPanel* graph = GetActiveGraph();
    if (graph)
        graphFrame()->focusGraph(graph);
    return graph;
}

YCurve* GraphCanvas::GetActiveTrace() const
{
    const YGraphPanel* graph = GetActiveGraph();
    return graph ? graph->getActiveCurve() : nullptr;
}

CBrevet* GraphCanvas::GetActiveRecord() const
{
    return recordOf(GetActiveTrace());
}

double GraphCanvas::GetSystemFrequency() const
{
    const CBrevet* record = GetActiveRecord();
    const double frequency = record ? record->lineFrequency() : 0;
    return frequency > 0 ? frequency : usualFrequency;
}

ZEKRecord& GraphCanvas::addProducer(const CChannelRecInfo& channel)
{
    auto producer = std::make_unique<ZEKRecord>(channel.GetRecord(), channel.number, channel.type);
    producer->selectTrace(channel.number);
    return *m_producers.emplace_back(std::move(producer));
}

std::unique_ptr<CChannel> GraphCanvas::CreateTrace(const CChannelRecInfo& channel)
{
    return channel.GetRecord() ? makeTrace(addProducer(channel), m_unitMode) : nullptr;
}

bool GraphCanvas::acceptsTrace(const YGraphPanel& graph, const CChannel& trace) const
{
    const bool analogTrace = trace.isAnalog() && trace.channelType != ChannelType::SwingDerivedEvent;
    const bool analogGraph = !dynamic_cast<const YGraphPanelDigital*>(&graph);
    if (analogTrace != analogGraph)
        prompts::warn(analogGraph ? digitalOnAnalogMessage : analogOnDigitalMessage);
    return analogTrace == analogGraph;
}

CChannel* GraphCanvas::PlaceTrace(std::unique_ptr<CChannel> trace)
{
    YGraphPanel* graph = GetActiveGraph();
    return graph && acceptsTrace(*graph, *trace) ? graph->addCurve(std::move(trace)) : nullptr;
}

CChannel* GraphCanvas::dropTrace(std::unique_ptr<CChannel> trace, QPoint point)
{
    // The graphs of a frame that scrolls also lie behind its header and its axis.
    const YGraphFrame* frame = graphFrame();
    const auto covers = [point](const YComponent& component) {
        return component.getExtents().translated(component.getLocationOnCanvas()).contains(point);
    };
    if (!frame || !covers(*frame->findComponent(u"client")))
        return nullptr;

    for (YGraphPanel* graph : GetGraphList()) {
        if (covers(*graph)) {
            graphFrame()->setActiveGraph(graph);
            return PlaceTrace(std::move(trace));
        }
    }
    return nullptr;
}

void GraphCanvas::traceAdded()
{
    YGraphPanel* graph = GetActiveGraph();
    const YCurve* trace = GetActiveTrace();
    if (!trace)
        return;

    setLeastYRange(*graph, *trace);
    if (m_building)
        return;
    coverTracesWithAxis();
    graph->resetZoomY();
    graph->updateMarkerLabels();
    ShowGraphInfo(*graph, theApp().templateManager().titleOptions().graphFields);
    refreshViewTitle();
    UpdateTriggerMarker();
    tracesChanged();
}

/// Markers and trigger stay within the bounds of the axis, so these must follow the traces.
void GraphCanvas::coverTracesWithAxis()
{
    YGraphFrame& frame = *graphFrame();
    YRange& range = axis()->range();
    Interval bounds = range.getBounds();
    bounds.unite(frame.findXExtents());
    if (bounds == range.getBounds())
        return;
    if (frame.getCurveList().size() == 1) {
        frame.resetZoomX();
    } else {
        range.setBounds(bounds.low, bounds.high);
        frame.setXRange(range.getMinimum(), range.getMaximum());
    }
}

void GraphCanvas::DeleteActiveTrace()
{
    YCurve* trace = GetActiveTrace();
    if (!trace)
        return;
    const QString title = GetFrameTitle();
    YGraphPanel* graph = GetActiveGraph();
    graph->remove(trace).reset();
    traceRemovedFrom(*graph, title);
}

void GraphCanvas::ClearActiveGraph()
{
    if (YGraphPanel* graph = GetActiveGraph()) {
        const QString title = GetFrameTitle();
        graph->removeAllCurves();
        traceRemovedFrom(*graph, title);
    }
}

void GraphCanvas::traceRemovedFrom(YGraphPanel& graph, const QString& title)
{
    graphFrame()->focusGraph(&graph);
    ShowGraphInfo(graph, theApp().templateManager().titleOptions().graphFields);
    graph.updateMarkerLabels();
    SetFrameTitle(title);
    refreshFrame();
    tracesChanged();
}

void GraphCanvas::CopyTrace()
{
    const YCurve* trace = GetActiveTrace();
    if (!trace)
        return;
    try {
        cutClip(cloneOf(*trace));
    } catch (const std::exception&) {
        prompts::warn("Unable to copy the trace\n");
    }
}

void GraphCanvas::PasteTrace()
{
    const auto* copied = dynamic_cast<const CChannel*>(getClip());
    if (!copied || !GetActiveGraph())
        return;
    try {
        // The copy may come from another view, which can close, and may be in other units.
        const ZEKRecord* source = producerOf(copied);
        if (!source)
            throwError("The view from which the trace was copied has been closed.");
        std::unique_ptr<CChannel> trace =
            CreateTrace({source->GetBrevet(), source->GetChannelType(), source->GetChannelNumber()});
        if (!trace)
            return;
        trace->setXOffset(copied->getXOffset());
        trace->setLineColor(copied->getLineColor());
        PlaceTrace(std::move(trace));
    } catch (const std::exception&) {
        prompts::warn("Unable to paste the trace onto the graph\n");
    }
}

void GraphCanvas::SetTraceXOffset(YCurve& trace, double offset)
{
    const double usable = std::isfinite(offset) ? offset : 0;
    if (usable != trace.getXOffset())
        trace.setXOffset(usable);
}

QString GraphCanvas::GetActiveChannelInfoId()
{
    focusActiveGraph();
    const CBrevet* record = GetActiveRecord();
    const ZEKRecord* channel = producerOf(GetActiveTrace());
    return record ? record->getChanInfoId(channel->channelRef()) : QString();
}

// Units, colours and precision

void GraphCanvas::useUnits(UnitMode mode)
{
    m_unitMode = mode;
    YGraphFrame* frame = graphFrame();
    if (!frame)
        return;
    for (YGraphPanel* graph : GetGraphList()) {
        std::optional<double> common;
        bool shared = true;
        for (YCurve* trace : graph->getCurveList()) {
            if (!trace->isAnalog())
                continue;
            const double before = trace->getScale();
            applyUnits(*trace, mode);
            const double ratio = trace->getScale() / before;
            shared = shared && std::isfinite(ratio) && ratio > 0 && (!common || *common == ratio);
            common = ratio;
        }
        rescaleManualRange(*graph, shared ? common : std::nullopt);
    }
    frame->resetZoomY();
    frame->updateMarkerLabels();
    refreshFrame();
    tracesChanged();
}

void GraphCanvas::RefreshTraceColours()
{
    YGraphFrame* frame = graphFrame();
    if (!frame)
        return;
    for (YCurve* curve : frame->getCurveList()) {
        if (auto* trace = dynamic_cast<CChannel*>(curve); trace && trace->isAnalog())
            trace->UpdateTraceColors();
    }
    UpdateAllMarkerLabels();
    refreshFrame();
    tracesChanged();
}

void GraphCanvas::EditTraceColour()
{
    const YPointer trace(GetActiveTrace());
    if (!trace)
        return;
    const QColor color = QColorDialog::getColor(trace->getLineColor(), getView(0));
    if (!color.isValid() || !trace)
        return;
    trace->setLineColor(color, true);
    UpdateAllMarkerLabels();
    refreshFrame();
    tracesChanged();
}

void GraphCanvas::SetPrecision(int digits)
{
    if (YGraphFrame* frame = graphFrame()) {
        frame->enableManualPrecision(true);
        frame->setManualPrecision(digits);
        UpdateAllMarkerLabels();
    }
}

void GraphCanvas::UpdateAllMarkerLabels()
{
    if (YGraphFrame* frame = graphFrame())
        frame->updateMarkerLabels();
}

// Titles and copies

void GraphCanvas::SetFrameTitle(const QString& title)
{
    if (YGraphFrame* frame = graphFrame()) {
        frame->setTitle(title);
        frame->invalidate();
    }
}

QString GraphCanvas::GetFrameTitle() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? frame->getTitle() : QString();
}

void GraphCanvas::EditFrameTitle()
{
    const YPointer self(this);
    CGraphTitle dialog(GetFrameTitle(), getView(0));
    if (dialog.exec() == QDialog::Accepted && self)
        SetFrameTitle(dialog.text());
}

QString GraphCanvas::BuildViewTitle(std::uint32_t items)
{
    const CBrevet* record = m_document ? m_document->GetActiveBrevet() : nullptr;
    const QString title = record ? viewTitleOf(*record, items) : QString();
    SetFrameTitle(title);
    return title;
}

void GraphCanvas::refreshViewTitle()
{
    const TitleOptions& options = theApp().templateManager().titleOptions();
    if (options.fromFields)
        BuildViewTitle(options.viewFields);
    else
        SetFrameTitle(options.text);
}

void GraphCanvas::RefreshGraphInfo()
{
    for (YGraphPanel* graph : GetGraphList())
        ShowGraphInfo(*graph, theApp().templateManager().titleOptions().graphFields);
}

void GraphCanvas::CopyPicture()
{
    if (YComponent* frame = outerFrame())
        frame->sendEvent(YEvent::command(YCommand::CopyAsPicture, getView(0)));
}

void GraphCanvas::ExportPicture()
{
    if (YComponent* frame = outerFrame())
        frame->sendEvent(YEvent::command(YCommand::ExportPicture, getView(0)));
}

void GraphCanvas::CopyGraphData()
{
    if (YGraphPanel* graph = focusActiveGraph())
        graph->copyEntireData();
}

} // namespace zek::sarvex
