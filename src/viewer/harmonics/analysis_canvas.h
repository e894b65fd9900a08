// What the harmonic and the sequence canvas share: one graph of up to three waves above the results of its markers.
#pragma once

#include "toolkit/analysis/y_analysis_frame.h"
#include "viewer/common/graph_canvas.h"

namespace zek::sarvex {

class AnalysisCanvas : public GraphCanvas {
    Y_OBJECT(AnalysisCanvas, GraphCanvas)

public:
    static constexpr int maxTraces = 3;

    using GraphCanvas::GraphCanvas;

    /// Null before `create`.
    YAnalysisFrame* analysisFrame() const { return dynamic_cast<YAnalysisFrame*>(outerFrame()); }
    YGraphFrame* graphFrame() const override;

    std::unique_ptr<CChannel> CreateTrace(const CChannelRecInfo& channel) override;
    /// There is only one graph, so any point of the canvas will do.
    CChannel* dropTrace(std::unique_ptr<CChannel> trace, QPoint point) override;
    /// Has the results calculated again.
    void tracesChanged() override;

    void ToggleMarkers() override;
    void SetPrecision(int digits) override;
    void SetFrameTitle(const QString& title) override;
    QString GetFrameTitle() const override;

protected:
    /// Creates the frame and fills the canvas with it.
    void install(std::unique_ptr<YAnalysisFrame> frame, std::unique_ptr<YDataTransformExt> transform);
    bool acceptsTrace(const YGraphPanel& graph, const CChannel& trace) const override;
    /// Why there are no results, for the line above the graph; empty when nothing stands in their way.
    virtual QString obstacle() const;

private:
    void analyseAgain();

    /// That of the traces when they last changed.
    std::optional<UnitMode> m_shownUnits;
};

} // namespace zek::sarvex
