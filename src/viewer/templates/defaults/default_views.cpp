// The choice of the arrangement, and those of the recorder's and of COMTRADE records.
#include "viewer/templates/defaults/default_views.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/template_manager.h"

#include <QSet>

#include <numeric>

namespace zek::sarvex {

namespace {

using orsel::RecordType;

constexpr int graphsPerView = 9;
/// The most views that a native record gets; it only paces the progress bar.
constexpr int usualViewCount = 6;

constexpr Timing recorderFaultTiming{.xMin = -0.1, .xMax = 0.5, .markerX = -0.01, .markerO = 0.05};
constexpr Timing recorderSwingTiming{.xMin = -0.1, .xMax = 0.1, .markerX = -0.01, .markerO = 0.05};

/// Prints a record that is longer than a second on a page for each second.
void printBySeconds(CBaseView* view, const Timing& timing)
{
    const double seconds = std::abs(timing.xMax - timing.xMin);
    if (view && seconds >= 1.0) {
        view->SetExtendedPrintRange(true);
        view->SetExtendedPrintScale(1.0 / seconds);
    }
}

} // namespace

DefaultViews::DefaultViews(TemplateManager& manager, brevet::CBrevet& record)
    : m_manager(manager), m_record(record),
      m_progress(format("Loading - %s....", manager.GetCurrentTemplateName()), 100, usualViewCount)
{
}

std::vector<ViewInfo> DefaultViews::create()
{
    struct Arrangement {
        const char* product;
        RecordType kind;
        void (DefaultViews::*create)();
    };
    // A record can be of several kinds; the first row that fits counts.
    static constexpr Arrangement arrangements[] = {
        {"VORAN", RecordType::Fault, &DefaultViews::CreateVoranFaultTemplate},
        {"VORAN", RecordType::Swing, &DefaultViews::CreateVoranSwingTemplate},
        {"VORAN", RecordType::LinkedTrend, &DefaultViews::CreateVoranTrendTemplate},
        {"SDRV", RecordType::Fault, &DefaultViews::CreateSDRVFaultTemplate},
        {"SDRV", RecordType::TrendLog, &DefaultViews::CreateSDRVTrendTemplate},
        {"KDRV", RecordType::Fault, &DefaultViews::CreateKDRVFaultTemplate},
        {"KDRV", RecordType::Swing, &DefaultViews::CreateKDRVSwingTemplate},
        {"GDRV", RecordType::Fault, &DefaultViews::CreateGDRVFaultTemplate},
        {"GDRV", RecordType::TrendLog, &DefaultViews::CreateGDRVTrendTemplate},
        {"HDRV", RecordType::Fault, &DefaultViews::CreateHDRVFaultTemplate},
        {"HDRV", RecordType::Swing, &DefaultViews::CreateHDRVSwingTemplate},
        {"COMTRADE", brevet::comtradeRecordType, &DefaultViews::CreateComtradeTemplate},
    };

    const QString product = m_record.GetProductType();
    for (const Arrangement& arrangement : arrangements) {
        if (product == arrangement.product && includes(m_record.GetRecordType(), arrangement.kind)) {
            (this->*arrangement.create)();
            break;
        }
    }
    return std::move(m_descriptions);
}

void DefaultViews::CreateVoranFaultTemplate()
{
    if (mainFrame()->IsAutoMode()) {
        createUnattendedFaultViews();
    } else {
        addAnalogView(0, recorderChannels(0), recorderFaultTiming, ColorPreset::ByPhase);
        AddDigitalChannelsView(appState().printRunning ? printedDigitalChannels() : m_record.GetDigitalConfigured(),
                               recorderFaultTiming);
    }
    activateFirstTab();
}

void DefaultViews::createUnattendedFaultViews()
{
    // The RMS values run from the end of the first cycle to the end of the record.
    const double frequency = m_record.lineFrequency() > 0 ? m_record.lineFrequency() : 60;
    Timing timing = wholeSpan(ChannelType::FaultAnalog);
    if (m_record.getSampleRateInfo({ChannelType::FaultAnalog, 0}) >= frequency) {
        timing.markerX += 1.0 / frequency;
    }

    const int viewCount = m_record.GetNoOfChannels(ChannelType::FaultAnalog) > 2 * graphsPerView ? 4 : 2;
    for (int index = 0; index < viewCount; ++index) {
        printBySeconds(
            addAnalogView(index, recorderChannels(index), timing, ColorPreset::ByPhase, MeterFlag::FundamentalRms),
            timing);
    }
    printBySeconds(AddDigitalChannelsView(printedDigitalChannels(), timing), timing);
}

ChannelChoices DefaultViews::recorderChannels(int viewIndex) const
{
    // This one device's records of that version have nothing to show on this channel.
    constexpr int skippedChannel = 6;
    const bool skips =
        m_record.GetRecordVersion() == 7 && equalsIgnoreCase(m_record.GetIEDName(), u"VORAN-R2-981103-06");

    ChannelChoices channels = channelRun(viewIndex * graphsPerView, graphsPerView);
    for (ChannelChoice& channel : channels) {
        if (skips && channel.number >= skippedChannel) {
            ++channel.number;
        }
    }
    return channels;
}

std::vector<int> DefaultViews::printedDigitalChannels() const
{
    // A printout shows whole banks of inputs, also those that never change.
    constexpr int bankSize = 32;
    const int count = m_record.GetNoOfChannels(ChannelType::Digital);
    if (count <= 0) {
        return {};
    }
    std::vector<int> numbers(count > bankSize ? 2 * bankSize : bankSize);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

void DefaultViews::CreateVoranSwingTemplate()
{
    // Magnitudes and angles alternate.
    ViewDescriber view(m_record, ViewKind::Timeline, "Analog", recorderSwingTiming, ValueScale::Primary);
    view.addGraphs(channelRun(0, 8, ChannelType::SwingAnalog, 2), ColorPreset::ByPhase);
    addView(view);
}

void DefaultViews::CreateVoranTrendTemplate()
{
    mainFrame()->CreateTrendView();
}

void DefaultViews::CreateComtradeTemplate()
{
    Timing timing = wholeSpan(ChannelType::FaultAnalog);
    timing.markerX = timing.xMax / 2;
    timing.markerO = timing.markerX;

    const int analogCount = m_record.GetNoOfChannels(ChannelType::FaultAnalog);
    const std::vector<int> digitalChannels = m_record.GetDigitalConfigured();
    // The digital view keeps its tab however many analog channels there are.
    const int analogTabs = TemplateManager::maxTabViews - (digitalChannels.empty() ? 0 : 1);
    const int shownCount = std::min(analogCount, analogTabs * graphsPerView);
    m_progress.SetLimits(0, shownCount / graphsPerView + 2);
    for (int index = 0; index * graphsPerView < shownCount; ++index) {
        const int first = index * graphsPerView;
        const ChannelChoices channels = channelRun(first, std::min(graphsPerView, shownCount - first));
        if (!addAnalogView(index, channels, timing, ColorPreset::None)) {
            return; // No room for more tabs, which the user need not be told again.
        }
    }
    AddDigitalChannelsView(digitalChannels, timing);
    if (shownCount < analogCount)
        tellOfLeftOutChannels(shownCount, analogCount);
}

/// Once for each record file while the viewer runs, not at each return to the record.
void DefaultViews::tellOfLeftOutChannels(int shownCount, int analogCount) const
{
    static QSet<QString> told;
    if (told.contains(m_record.GetUniqueFilePath()))
        return;
    told.insert(m_record.GetUniqueFilePath());
    prompts::inform(format("The default views show analog channels 1 to %d of the %d in %s, nine to a tab, and the "
                           "digital channels that change: a template holds at most %d tabs. Channels %d to %d can be "
                           "put on any graph from the channel tree.",
                           shownCount, analogCount, m_record.GetRecordShowName(), TemplateManager::maxTabViews,
                           shownCount + 1, analogCount),
                    "Default Views");
}

CBaseView* DefaultViews::addAnalogView(int viewIndex, const ChannelChoices& channels, const Timing& timing,
                                       ColorPreset preset, std::uint32_t meterFlags)
{
    ViewDescriber view(m_record, ViewKind::Timeline, format("Analog%d", viewIndex + 1), timing, ValueScale::Secondary);
    view.addGraphs(channels, preset, meterFlags);
    return addView(view);
}

CBaseView* DefaultViews::AddDigitalChannelsView(std::span<const int> numbers, const Timing& timing)
{
    if (numbers.empty()) {
        return nullptr;
    }
    ViewDescriber view(m_record, ViewKind::Timeline, "Digital Channels", timing, ValueScale::Secondary);
    view.addDigitalGraphs(numbers);
    return addView(view);
}

CBaseView* DefaultViews::addView(const ViewDescriber& describer)
{
    m_progress.StepIt();
    ViewInfo description = describer.description();
    description.view = m_manager.AddTabView(description.canvasState, description.tabName);
    if (!description.view) {
        return nullptr;
    }
    // All traces have the record index 0.
    m_record.templateSlot = 0;
    description.view->BuildFromViewInfo(description, &m_record);
    return m_descriptions.emplace_back(std::move(description)).view;
}

Timing DefaultViews::wholeSpan(ChannelType type) const
{
    const auto span = m_record.GetChannelMinMaxX({type, 0});
    if (!span || !span.value.isFinite()) {
        return {};
    }
    return {.xMin = span.value.low, .xMax = span.value.high, .markerX = span.value.low, .markerO = span.value.high};
}

void DefaultViews::activateFirstTab()
{
    mainFrame()->GetTabbedWnd()->ActivateTab(0);
}

} // namespace zek::sarvex
