#include "viewer/harmonics/analysis_view.h"

#include "toolkit/base/y_task.h"
#include "viewer/common/template_traces.h"
#include "viewer/harmonics/analysis_canvas.h"
#include "viewer/shell/commands.h"
#include "viewer/templates/view_info.h"

namespace zek::sarvex {
namespace {

/// Both views share it, as a record that lacks the channels of one lacks those of the other.
TemplateTraces::MismatchNotice mismatchNotice;

/// The default views call the range of a new description manual, although it would cut the waves off.
bool hasOwnYRange(const GraphInfo& graph)
{
    const GraphInfo unset;
    return graph.manualYRange && graph.yMin < graph.yMax && (graph.yMin != unset.yMin || graph.yMax != unset.yMax);
}

} // namespace

AnalysisView::AnalysisView(ViewKind kind) : m_storedKind(kind)
{
    // The legend lies above the graph, so there is nothing in the left margin to make room for.
    for (const CommandId command : {Command::DecreaseLeftMargin, Command::IncreaseLeftMargin})
        handle(command, {}, [](CommandState& state) { state.enabled = false; });
}

void AnalysisView::BuildFromViewInfo(const ViewInfo& info, CBrevet* record)
{
    if (info.canvasState != m_storedKind || !graphCanvas())
        return;
    ViewInfo withOwnMargin = info;
    withOwnMargin.leftMargin = graphCanvas()->GetLeftMargin();
    rebuild(withOwnMargin, record, [&] {
        graphCanvas()->ClearActiveGraph();
        if (!info.graphs.empty())
            buildGraph(info.graphs.front(), record);
    });
}

void AnalysisView::buildGraph(const GraphInfo& graph, CBrevet* record)
{
    auto& canvas = dynamic_cast<AnalysisCanvas&>(*graphCanvas());
    TemplateTraces traces(canvas, GetDocument(), record, mismatchNotice);
    for (const TraceInfo& trace : graph.traces)
        traces.build(trace);
    canvas.tracesChanged();
    canvas.SetGraphYRange(0, {graph.yMin, graph.yMax}, graph.xIntercept, hasOwnYRange(graph));
}

bool AnalysisView::OnPreparePrinting(YPrintInfo& info)
{
    // A view that was built a moment ago still has its analysis waiting.
    YTask::executeTasks();
    return GraphView::OnPreparePrinting(info);
}

} // namespace zek::sarvex
