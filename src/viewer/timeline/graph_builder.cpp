#include "viewer/timeline/graph_builder.h"

#include "viewer/templates/view_info.h"
#include "viewer/timeline/time_line_canvas.h"

#include <map>

namespace zek::sarvex {
namespace {

/// The first schema of templates whose graphs have a kind.
constexpr int graphKindSchema = 2;
constexpr int tracesPerDigitalGraph = 8;

/// One for each kind of view, for as long as the viewer runs.
TemplateTraces::MismatchNotice& noticeOf(ViewKind kind)
{
    static std::map<ViewKind, TemplateTraces::MismatchNotice> notices{{ViewKind::Overlay, {.rearms = false}}};
    return notices[kind];
}

} // namespace

GraphBuilder::GraphBuilder(TimeLineCanvas& canvas, CSarvexDoc* document, const ViewInfo& info, CBrevet* record)
    : m_canvas(canvas), m_info(info), m_traces(canvas, document, record, noticeOf(info.canvasState))
{
}

std::vector<int> GraphBuilder::build()
{
    const ViewKind kind = m_info.canvasState;
    if (kind != ViewKind::Timeline && kind != ViewKind::Overlay && kind != ViewKind::Trend)
        return {};

    m_canvas.RemoveAllGraphs();
    std::vector<int> lastGraphs;
    for (int position = 0; const GraphInfo& graph : m_info.graphs) {
        const int first = m_canvas.GetGraphCount();
        buildGraph(graph);
        const int end = m_canvas.GetGraphCount();
        // To the graph at the description's position, which is no longer its own once an earlier description made
        // several graphs; a template is read by position wherever it was written.
        if (position < end)
            m_canvas.SetGraphYRange(position, {graph.yMin, graph.yMax}, graph.xIntercept, graph.manualYRange);
        ++position;
        lastGraphs.push_back(end > first ? end - 1 : -1);
    }
    return lastGraphs;
}

void GraphBuilder::buildGraph(const GraphInfo& graph)
{
    const bool knownKind = graph.kind == GraphKind::Analog || graph.kind == GraphKind::Digital;
    if (graph.traces.empty() && (knownKind || m_info.canvasState != ViewKind::Overlay))
        addGraph(graph.kind == GraphKind::Digital);

    for (const TraceInfo& trace : graph.traces) {
        if (!placeFor(graph, trace))
            return;
        m_traces.build(trace);
    }
}

bool GraphBuilder::placeFor(const GraphInfo& graph, const TraceInfo& trace)
{
    const bool overlay = m_info.canvasState == ViewKind::Overlay;
    if (!overlay && m_traces.schema() < graphKindSchema)
        return placeByChannelType(trace);

    const bool first = &trace == &graph.traces.front();
    switch (graph.kind) {
    case GraphKind::Analog:
        return (overlay && !first) || addGraph(false);
    case GraphKind::Digital:
        return !first || addGraph(true);
    }
    return false;
}

bool GraphBuilder::placeByChannelType(const TraceInfo& trace)
{
    if (trace.channelType != ChannelType::Digital)
        return addGraph(false);

    if (m_digitalFill % tracesPerDigitalGraph == 0) {
        if (!addGraph(true))
            return false;
        m_digitalGraph = m_canvas.GetGraphCount() - 1;
    }
    ++m_digitalFill;
    m_canvas.SetActiveGraphIndex(m_digitalGraph);
    return true;
}

bool GraphBuilder::addGraph(bool digital)
{
    if (m_canvas.GetGraphCount() >= TimeLineCanvas::maxGraphs)
        return false;
    return digital ? m_canvas.AddDigitalGraph() : m_canvas.AddAnalogGraph();
}

} // namespace zek::sarvex
