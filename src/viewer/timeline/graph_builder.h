// Builds the graphs and traces of a time-line, overlay or trend view from its description in a template.
#pragma once

#include "viewer/common/template_traces.h"

#include <vector>

namespace zek::sarvex {

class GraphInfo;
class TimeLineCanvas;
class ViewInfo;

/// Every stored trace gets its place, so one whose record or channel is missing leaves an empty graph.
class GraphBuilder {
public:
    GraphBuilder(TimeLineCanvas& canvas, CSarvexDoc* document, const ViewInfo& info, brevet::CBrevet* record);

    /// Replaces the canvas's graphs. Gives, for each graph of the description, the position of the last graph that was
    /// made for it, or -1.
    std::vector<int> build();

private:
    void buildGraph(const GraphInfo& graph);
    /// Makes the graph that is to take the trace the active one; false when there is none.
    bool placeFor(const GraphInfo& graph, const TraceInfo& trace);
    bool placeByChannelType(const TraceInfo& trace);
    bool addGraph(bool digital);

    TimeLineCanvas& m_canvas;
    const ViewInfo& m_info;
    TemplateTraces m_traces;
    /// The digital graph that is being filled for a template without kinds of graph, and the traces that it has.
    int m_digitalGraph = -1;
    int m_digitalFill = 0;
};

} // namespace zek::sarvex
