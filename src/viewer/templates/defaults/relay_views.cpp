// The default views of the relays' records. A relay's channels are fixed, so these are tables of their positions.
#include "record_info/brevet.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/defaults/default_views.h"

namespace zek::sarvex {

namespace {

using orsel::ChannelType;

constexpr Timing faultTiming{.xMin = -0.1, .xMax = 0.1, .markerX = -0.01, .markerO = 0.05};
constexpr Timing threePhaseTiming{.xMin = -0.1, .xMax = 0.1, .markerX = 0.001, .markerO = 0.05};
constexpr Timing swingTiming{.xMin = 0.0, .xMax = 0.1, .markerX = -0.01, .markerO = 0.05};

constexpr int phaseCount = 3;

// The bus relay has six three-phase current inputs from channel 0 on, and then its voltage.
constexpr int busInputCount = 6;
constexpr int busVoltage = busInputCount * phaseCount;

ChannelChoices phases(int first)
{
    return channelRun(first, phaseCount);
}

ChannelChoices summedPhases(int first, int step)
{
    return channelRun(first, phaseCount, ChannelType::FaultSummation, step);
}

ChannelChoices operator+(ChannelChoices channels, const ChannelChoice& more)
{
    channels.push_back(more);
    return channels;
}

double peakOf(const brevet::CBrevet& record, const ChannelChoices& channels)
{
    constexpr double unknownPeak = 0.1;
    double peak = 0.0;
    for (const ChannelChoice& channel : channels) {
        const auto range = record.GetChannelMinMaxY(channel.channelRef());
        peak = std::max(peak, range ? std::max(range.value.high, -range.value.low) : unknownPeak);
    }
    return peak;
}

} // namespace

void DefaultViews::CreateSDRVFaultTemplate()
{
    addSummaryView({phases(0), summedPhases(0, 3), summedPhases(1, 3), summedPhases(2, 3)}, ColorPreset::ByPhase);
    addThreePhaseViews(summedPhases(0, 3), ColorPreset::ByPosition);
    mainFrame()->CreateDifferentialView();
    activateFirstTab();
}

void DefaultViews::CreateKDRVFaultTemplate()
{
    addSummaryView({phases(0), phases(15), phases(3), phases(6), summedPhases(0, 1)}, ColorPreset::ByPhase);
    addThreePhaseViews(phases(3), ColorPreset::ByPosition, peakOf(m_record, phases(3)));
    activateFirstTab();
}

void DefaultViews::CreateGDRVFaultTemplate()
{
    const ChannelChoice fourthVoltage{.number = 9, .phaseColored = false};
    addSummaryView({phases(0) + fourthVoltage, phases(3), phases(6), summedPhases(0, 1)}, ColorPreset::None);
    addThreePhaseViews(phases(3), ColorPreset::None);
    activateFirstTab();
}

void DefaultViews::CreateHDRVFaultTemplate()
{
    std::vector<ChannelChoices> graphs = {phases(busVoltage)};
    for (int input = 0; input < busInputCount; ++input) {
        const ChannelChoice sum{.number = input, .type = ChannelType::FaultSummation, .phaseColored = false};
        graphs.push_back(phases(input * phaseCount) + sum);
    }
    addSummaryView(graphs, ColorPreset::None);

    static constexpr std::array phaseTabs = {"A-Ø Voltage & Input Currents", "B-Ø Voltage &Input Currents",
                                             "C-Ø Voltage & Input Currents"};
    for (int phase = 0; phase < phaseCount; ++phase) {
        ViewDescriber view(m_record, ViewKind::Timeline, phaseTabs[phase], faultTiming, ValueScale::Secondary);
        view.clearFrameTitle();
        view.addGraph({{busVoltage + phase}}, ColorPreset::None);
        view.addGraphs(channelRun(phase, busInputCount, ChannelType::FaultAnalog, phaseCount), ColorPreset::None);
        addView(view);
    }

    const bool isMX2 = m_record.GetIEDName().contains("MX2") || m_record.GetSettingVersion() > 1;
    addThreePhaseViews(phases(isMX2 ? busVoltage : 0), ColorPreset::None);
    if (isMX2) {
        mainFrame()->CreateDifferentialView();
    }
    activateFirstTab();
}

void DefaultViews::addSummaryView(const std::vector<ChannelChoices>& graphs, ColorPreset preset)
{
    ViewDescriber view(m_record, ViewKind::Overlay, "Summary", faultTiming, ValueScale::Secondary);
    for (const ChannelChoices& channels : graphs) {
        view.addGraph(channels, preset);
    }
    view.addDigitalGraphs(m_record.GetDigitalConfigured());
    addView(view);
}

void DefaultViews::addThreePhaseViews(const ChannelChoices& phases, ColorPreset preset, std::optional<double> peak)
{
    ViewDescriber symcom(m_record, ViewKind::Symcom, "Symcom", threePhaseTiming, ValueScale::Secondary);
    symcom.clearFrameTitle();
    GraphInfo& graph = symcom.addGraph(phases, preset);
    graph.manualYRange = true;
    if (peak) {
        graph.yMin = -*peak;
        graph.yMax = *peak;
    }
    addView(symcom);

    ViewDescriber harmonics(m_record, ViewKind::Harmonic, "Harmonics", threePhaseTiming, ValueScale::Secondary);
    harmonics.clearFrameTitle();
    harmonics.addGraph(phases, preset).manualYRange = true;
    addView(harmonics);
}

void DefaultViews::CreateSDRVTrendTemplate()
{
    const bool onlyTrendChannels =
        m_record.GetNoOfChannels(ChannelType::FaultAnalog) <= 0 && m_record.GetNoOfChannels(ChannelType::TrendLog) > 0;
    addTrendView(onlyTrendChannels ? ChannelType::TrendLog : ChannelType::FaultAnalog, 9);
}

void DefaultViews::CreateGDRVTrendTemplate()
{
    addTrendView(ChannelType::TrendLog, 6);
}

void DefaultViews::addTrendView(ChannelType type, int graphCount)
{
    Timing timing = wholeSpan(type);
    timing.markerO = timing.markerX;
    ViewDescriber view(m_record, ViewKind::Trend, "Trend_Channels", timing, ValueScale::Primary);
    view.addGraphs(channelRun(0, graphCount, type), ColorPreset::ByPhase);
    addView(view);
}

void DefaultViews::CreateKDRVSwingTemplate()
{
    addSwingView("Swing_Channels", {{4, ChannelType::SwingPositiveSequence},
                                    {6, ChannelType::SwingPositiveSequence},
                                    {0, ChannelType::SwingWatts},
                                    {0, ChannelType::SwingVars},
                                    {0, ChannelType::SwingImpedance}});
}

void DefaultViews::CreateHDRVSwingTemplate()
{
    // Of sequence components and impedances, every second channel is a magnitude.
    addSwingView("Swing_Channels(VL,ILs,f)", channelRun(14, 1 + busInputCount, ChannelType::SwingPositiveSequence, 2) +
                                                 ChannelChoice{0, ChannelType::SwingFrequency});

    ChannelChoices powers;
    for (int input = 0; input < busInputCount; ++input) {
        powers.push_back({input, ChannelType::SwingWatts});
        powers.push_back({input, ChannelType::SwingVars});
    }
    addSwingView("Power(Watts,Vars)", powers);
    addSwingView("Impedance", channelRun(0, busInputCount, ChannelType::SwingImpedance, 2));
}

void DefaultViews::addSwingView(const QString& tabName, const ChannelChoices& channels)
{
    ViewDescriber view(m_record, ViewKind::Timeline, tabName, swingTiming, ValueScale::Primary);
    view.addGraphs(channels, ColorPreset::ByPhase);
    addView(view);
}

} // namespace zek::sarvex
