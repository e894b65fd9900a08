// The base of the harmonic and the sequence view: how they are built from a description, and printed.
#pragma once

#include "viewer/common/graph_view.h"

namespace zek::sarvex {

class AnalysisView : public GraphView {
    Q_OBJECT

public:
    /// Ignores the description of another kind of view.
    void BuildFromViewInfo(const ViewInfo& info, CBrevet* record) override;
    bool OnPreparePrinting(YPrintInfo& info) override;

protected:
    /// `kind` is what templates store, whatever kind the view is given.
    explicit AnalysisView(ViewKind kind);

    ViewKind storedKind() const override { return m_storedKind; }
    bool hasGraphTitles() const override { return false; }

private:
    void buildGraph(const GraphInfo& graph, CBrevet* record);

    const ViewKind m_storedKind;
};

} // namespace zek::sarvex
