#include "viewer/templates/defaults/view_describer.h"

#include "record_info/brevet.h"
#include "toolkit/drawing/colors.h"
#include "viewer/common/titles.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {

namespace {

constexpr std::size_t tracesPerDigitalGraph = 8;

// Each for the phases A, B and C.
constexpr std::array<std::uint32_t, 3> presetColors = {0x0000FF, 0xFF0000, 0x008000};
constexpr std::array voltageColors = {PhaseColor::VA, PhaseColor::VB, PhaseColor::VC};
constexpr std::array currentColors = {PhaseColor::IA, PhaseColor::IB, PhaseColor::IC};

/// 0 to 2. An input that is wired the other way round has the negative of its phase's code.
std::optional<std::size_t> phaseIndex(orsel::Phase phase)
{
    const int index = std::abs(static_cast<std::int16_t>(phase)) - static_cast<int>(orsel::Phase::A);
    return index >= 0 && index < std::ssize(presetColors) ? std::optional<std::size_t>(index) : std::nullopt;
}

} // namespace

ViewDescriber::ViewDescriber(const brevet::CBrevet& record, ViewKind kind, const QString& tabName, const Timing& timing,
                             ValueScale scale)
    : m_record(record)
{
    m_description.canvasState = kind;
    m_description.tabName = tabName;
    m_description.frameTitle = plainTitleOf(record);
    m_description.viewKind = scale;
    m_description.xMin = timing.xMin;
    m_description.xMax = timing.xMax;
    m_description.markersShown = true;
    m_description.markerX = timing.markerX;
    m_description.markerO = timing.markerO;
}

GraphInfo& ViewDescriber::addGraph(const ChannelChoices& channels, ColorPreset preset)
{
    GraphInfo& graph = m_description.graphs.emplace_back();
    for (const ChannelChoice& channel : channels) {
        TraceInfo trace = describeTrace(channel.number, channel.type);
        trace.lineColor = lineColorOf(channel, preset, graph.traces.size());
        graph.traces.push_back(trace);
    }
    return graph;
}

void ViewDescriber::addGraphs(const ChannelChoices& channels, ColorPreset preset, std::uint32_t meterFlags)
{
    for (const ChannelChoice& channel : channels) {
        addGraph({channel}, preset).meterFlags = meterFlags;
    }
}

void ViewDescriber::addDigitalGraphs(std::span<const int> numbers)
{
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (index % tracesPerDigitalGraph == 0) {
            m_description.graphs.emplace_back().kind = GraphKind::Digital;
        }
        m_description.graphs.back().traces.push_back(describeTrace(numbers[index], orsel::ChannelType::Digital));
    }
}

TraceInfo ViewDescriber::describeTrace(int number, orsel::ChannelType type) const
{
    TraceInfo trace;
    trace.channelNumber = number;
    trace.channelType = type;
    trace.channelName = m_record.GetChannelName({type, number}).value;
    return trace;
}

std::uint32_t ViewDescriber::lineColorOf(const ChannelChoice& channel, ColorPreset preset, std::size_t position) const
{
    const auto phase = phaseIndex(m_record.GetPhase(channel.channelRef()));
    if (!phase || !channel.phaseColored) {
        return toColorRef(colors::black);
    }
    const QString unit = m_record.GetChannelUnit(channel.channelRef());
    if (unit.contains('a', Qt::CaseInsensitive)) {
        return toColorRef(settings().color(currentColors[*phase]));
    }
    if (unit.contains('v', Qt::CaseInsensitive)) {
        return toColorRef(settings().color(voltageColors[*phase]));
    }
    if (preset == ColorPreset::None) {
        return toColorRef(colors::black);
    }
    return presetColors[preset == ColorPreset::ByPhase ? *phase : position % presetColors.size()];
}

ChannelChoices channelRun(int first, int count, orsel::ChannelType type, int step)
{
    ChannelChoices channels;
    for (int index = 0; index < count; ++index) {
        channels.push_back({first + index * step, type});
    }
    return channels;
}

} // namespace zek::sarvex
