#include "viewer/timeline/time_line_view.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/zek_record.h"
#include "viewer/shell/views/view_factory.h"
#include "viewer/templates/view_info.h"
#include "viewer/timeline/graph_builder.h"

namespace zek::sarvex {
namespace {

const bool registered = registerView<CTimeLineView>({ViewKind::Timeline, ViewKind::Overlay, ViewKind::Trend});

constexpr auto styleValue = "Style";
constexpr int phaseCount = 3;
constexpr int usualFrequency = 60;
/// Of the time span, on each page of an extended print, when the visible share is of no use.
constexpr double fallbackPrintExtension = 0.25;

struct ReadoutChoice {
    Readout readout;
    Command::Id command;
    std::uint32_t flag;
};

/// Of several in a template, the last one stays.
constexpr ReadoutChoice readoutChoices[] = {
    {Readout::FundamentalRms, Command::FundamentalRms, MeterFlag::FundamentalRms},
    {Readout::AbsoluteTime, Command::AbsoluteTime, MeterFlag::AbsoluteTime},
    {Readout::TrueRms, Command::TrueRms, MeterFlag::TrueRms},
    {Readout::Harmonics, Command::Harmonics, MeterFlag::Harmonics},
    {Readout::SymmetricalComponents, Command::SymmetricalComponents, MeterFlag::SymmetricalComponents},
};

/// Whether the trace shows the wave itself, rather than something derived from it cycle by cycle.
bool isWave(const YCurve* trace)
{
    const ZEKRecord* channel = producerOf(trace);
    return channel && (channel->GetChannelType() == ChannelType::FaultAnalog ||
                       channel->GetChannelType() == ChannelType::FaultSummation);
}

auto hasFewerGraphsThan(int count)
{
    return [count](const GraphCanvas& canvas) { return canvas.GetGraphCount() < count; };
}

} // namespace

CTimeLineView::CTimeLineView()
{
    if (const QString style = viewerKey().text(styleValue).value_or(QString()); !style.isEmpty())
        YComponent::setStyle(leadingInt(style));
    handleGraphCommands();
    handleReadoutCommands();
}

CTimeLineView::~CTimeLineView()
{
    if (const QString style = QString::number(YComponent::iStyle); viewerKey().text(styleValue) != style)
        viewerKey().setText(styleValue, style);
}

std::unique_ptr<GraphCanvas> CTimeLineView::makeCanvas()
{
    auto made = std::make_unique<TimeLineCanvas>(GetDocument());
    made->SetViewKind(GetViewKind());
    return made;
}

// Commands

void CTimeLineView::handleGraphCommands()
{
    const auto call = [this](auto operation) { return [this, operation](GraphCanvas&) { (canvas()->*operation)(); }; };
    const CanvasTest hasRoom = hasFewerGraphsThan(TimeLineCanvas::maxGraphs);

    handleOnCanvas(Command::AddAnalogGraph, call(&TimeLineCanvas::AddAnalogGraph), hasRoom);
    handleOnCanvas(Command::AddDigitalGraph, call(&TimeLineCanvas::AddDigitalGraph), hasRoom);
    handleOnCanvas(Command::DeleteGraph, call(&TimeLineCanvas::RemoveActiveGraph), hasGraph);
    handleOnCanvas(Command::MoveGraphUp, call(&TimeLineCanvas::RaiseActiveGraph), hasGraph);
    handleOnCanvas(Command::MoveGraphDown, call(&TimeLineCanvas::LowerActiveGraph), hasGraph);

    // Answering it enables the tool bar's button, which drops its menu down by itself.
    handleOnCanvas(Command::GraphsPerPage, [](GraphCanvas&) {});
    for (int count = 1; count <= Command::maxGraphsPerPage; ++count) {
        handleOnCanvas(
            Command::graphsPerPage(count), [this, count](GraphCanvas&) { canvas()->EnsureGraphCount(count); },
            hasFewerGraphsThan(count));
    }
}

void CTimeLineView::handleReadoutCommands()
{
    const auto shows = [](Readout readout) {
        return [readout](const GraphCanvas& shown) { return readoutOf(shown.GetActiveGraph()) == readout; };
    };
    for (const ReadoutChoice& choice : readoutChoices) {
        const Readout readout = choice.readout;
        handleOnCanvas(
            choice.command, [this, readout](GraphCanvas&) { toggleReadout(readout); },
            [this, readout](const GraphCanvas&) { return offers(readout); }, shows(readout));
    }

    const auto isAligning = [](const GraphCanvas& shown) {
        return hasGraph(shown) && shown.GetActiveGraph()->isOffsetEnabled();
    };
    handleOnCanvas(
        Command::TimeAlignment,
        [this, isAligning](GraphCanvas& shown) { canvas()->ShowTimeAlignment(!isAligning(shown)); },
        [this](const GraphCanvas& shown) { return hasTrace(shown) && !canvas()->IsTrendView(); }, isAligning);

    using enum TimeLineCanvas::PhaseSequence;
    for (const auto& [command, rotation] : {std::pair(Command::RotationAbc, ABC), {Command::RotationAcb, ACB}}) {
        handleOnCanvas(
            command, [this, rotation = rotation](GraphCanvas&) { canvas()->SetPhaseRotation(rotation); },
            shows(Readout::SymmetricalComponents),
            [this, rotation = rotation](const GraphCanvas&) { return canvas()->GetPhaseRotation() == rotation; });
    }
}

bool CTimeLineView::offers(Readout readout) const
{
    const YGraphPanel* graph = canvas()->GetActiveGraph();
    const YCurve* trace = canvas()->GetActiveTrace();
    if (!trace || !meterOf(graph))
        return false;

    switch (readout) {
    case Readout::AbsoluteTime: {
        const CBrevet* record = recordOf(trace);
        return !canvas()->IsTrendView() &&
               !(record && record->isChannelTypeVORANTrend(producerOf(trace)->GetChannelType()));
    }
    case Readout::SymmetricalComponents: {
        const YVector<YCurve> traces = graph->getCurveList();
        return GetViewKind() == ViewKind::Overlay && traces.size() == phaseCount && std::ranges::all_of(traces, isWave);
    }
    default:
        return isWave(trace);
    }
}

void CTimeLineView::toggleReadout(Readout readout)
{
    const bool shown = readoutOf(canvas()->GetActiveGraph()) == readout;
    if (!canvas()->AreMarkersShown())
        canvas()->ToggleMarkers();
    if (shown)
        canvas()->hideReadout();
    else
        canvas()->showReadout(readout);
}

// Templates

std::uint32_t CTimeLineView::meterFlagsOf(const YGraphPanel& graph) const
{
    const auto* choice = std::ranges::find(readoutChoices, readoutOf(&graph), &ReadoutChoice::readout);
    const std::uint32_t readoutFlag = choice != std::end(readoutChoices) ? choice->flag : 0;
    return graph.isOffsetEnabled() ? readoutFlag | MeterFlag::TimeAlignment : readoutFlag;
}

void CTimeLineView::RestoreReadouts(std::uint32_t flags)
{
    for (const ReadoutChoice& choice : readoutChoices) {
        if ((flags & choice.flag) != 0)
            runCommand(choice.command);
    }
    if ((flags & MeterFlag::TimeAlignment) != 0)
        runCommand(Command::TimeAlignment);
}

void CTimeLineView::ApplyViewInfo(const ViewInfo& info, CBrevet* record)
{
    rebuild(info, record, [&] {
        const std::vector<int> lastGraphs = GraphBuilder(*canvas(), GetDocument(), info, record).build();
        restoreMarkers(info);
        for (std::size_t index = 0; index < lastGraphs.size(); ++index) {
            if (const std::uint32_t flags = info.graphs[index].meterFlags; flags != 0 && lastGraphs[index] >= 0) {
                canvas()->SetActiveGraphIndex(lastGraphs[index]);
                RestoreReadouts(flags);
            }
        }
        // A readout switches the markers on, also where the user had left it hidden.
        if (canvas()->AreMarkersShown() != info.markersShown)
            canvas()->ToggleMarkers();
    });
    if (canvas())
        canvas()->SetActiveGraphIndex(0);
}

// Printing

void CTimeLineView::SetExtendedPrintRange(bool on)
{
    if (canvas())
        canvas()->SetExtendedPrint(on);
}

void CTimeLineView::SetPrintExtension(double share)
{
    if (canvas())
        canvas()->SetPrintExtension(share);
}

bool CTimeLineView::OnPreparePrinting(YPrintInfo& info)
{
    if (settings().extendedPrint) {
        const std::optional<YGraphFrame::Aperture> aperture = canvas()->GetAperture();
        const double frequency = activeRecord() ? activeRecord()->lineFrequency() : usualFrequency;
        const bool usable = aperture && aperture->width * frequency >= 1;
        SetExtendedPrintRange(true);
        SetPrintExtension(usable ? aperture->width : fallbackPrintExtension);
    }
    const bool prepared = GraphView::OnPreparePrinting(info);
    // The print dialog may yet be cancelled.
    if (settings().extendedPrint)
        SetExtendedPrintRange(false);
    return prepared;
}

void CTimeLineView::OnBeginPrinting(const YPrintInfo& info)
{
    appState().printRunning = true;
    if (settings().extendedPrint)
        SetExtendedPrintRange(true);
    GraphView::OnBeginPrinting(info);
}

void CTimeLineView::OnEndPrinting(const YPrintInfo& info)
{
    appState().printRunning = false;
    GraphView::OnEndPrinting(info);
    // What the option asked for must not outlast the option, which may be switched off in another tab.
    if (settings().extendedPrint)
        SetExtendedPrintRange(false);
}

} // namespace zek::sarvex
