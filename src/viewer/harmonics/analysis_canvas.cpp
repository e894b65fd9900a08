#include "viewer/harmonics/analysis_canvas.h"

#include "platform/core/prompts.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/harmonics/trace_spectra.h"

namespace zek::sarvex {
namespace {

constexpr auto wrongTypeMessage = "Only high speed analog and summation channels can be placed on this view.";
constexpr auto fullMessage = "This view holds no more than three channels.\nPlease delete a trace first.";

} // namespace

void AnalysisCanvas::install(std::unique_ptr<YAnalysisFrame> frame, std::unique_ptr<YDataTransformExt> transform)
{
    frame->create();
    frame->setDataTransform(std::move(transform));
    add(std::move(frame));
    graphFrame()->setFlag(YGraphFlag::XIntercept, false);
    graphFrame()->setFlag(YGraphFlag::Grid, false);
    GetActiveGraph()->setAutoColoring(false);
    analyseAgain();
}

YGraphFrame* AnalysisCanvas::graphFrame() const
{
    return analysisFrame() ? analysisFrame()->getGraphFrame() : nullptr;
}

std::unique_ptr<CChannel> AnalysisCanvas::CreateTrace(const CChannelRecInfo& channel)
{
    std::unique_ptr<CChannel> trace = GraphCanvas::CreateTrace(channel);
    if (trace)
        takeAngleSettings(*trace);
    return trace;
}

CChannel* AnalysisCanvas::dropTrace(std::unique_ptr<CChannel> trace, QPoint point)
{
    return getExtents().contains(point) ? PlaceTrace(std::move(trace)) : nullptr;
}

bool AnalysisCanvas::acceptsTrace(const YGraphPanel& graph, const CChannel& trace) const
{
    const auto measured = MeasuredTrace::of(&trace);
    const bool isWave = measured && measured->isWaveform();
    const bool accepted = isWave && graph.getCurveList().size() < maxTraces;
    if (!accepted)
        prompts::warn(isWave ? fullMessage : wrongTypeMessage);
    return accepted;
}

void AnalysisCanvas::tracesChanged()
{
    // A fixed range, which a default view has too, suits neither other units nor the next set of channels.
    const bool otherUnits = std::exchange(m_shownUnits, GetUnitMode()).value_or(GetUnitMode()) != GetUnitMode();
    if (otherUnits || !GetActiveTrace())
        SetGraphYRange(0, GetActiveGraph()->getYRange(), 0, false);
    analyseAgain();
}

QString AnalysisCanvas::obstacle() const
{
    return GetActiveTrace() && !AreMarkersShown() ? "Switch the markers on to choose the time to analyse" : "";
}

void AnalysisCanvas::analyseAgain()
{
    analysisFrame()->setGraphFrameTitle(obstacle());
    analysisFrame()->updateTransform();
    refreshFrame();
}

void AnalysisCanvas::ToggleMarkers()
{
    GraphCanvas::ToggleMarkers();
    // New markers lie on each other, which leaves nothing to analyse.
    if (const auto [x, o] = GetMarkerPositions(); AreMarkersShown() && x == o)
        SetMarkerOPosition(x + 1.0 / GetSystemFrequency());
    analyseAgain();
}

void AnalysisCanvas::SetPrecision(int digits)
{
    analysisFrame()->enableManualPrecision(true);
    analysisFrame()->setManualPrecision(digits);
    UpdateAllMarkerLabels();
    analysisFrame()->updateTransform();
}

void AnalysisCanvas::SetFrameTitle(const QString& title)
{
    analysisFrame()->setTitle(title);
    analysisFrame()->invalidate();
}

QString AnalysisCanvas::GetFrameTitle() const
{
    return analysisFrame()->getTitle();
}

} // namespace zek::sarvex
