// The views that a record gets when it has no template: one arrangement for each product and kind of record.
#pragma once

#include "viewer/shell/frame/progress_bar.h"
#include "viewer/templates/defaults/view_describer.h"

namespace zek::sarvex {

class TemplateManager;

class DefaultViews {
public:
    DefaultViews(TemplateManager& manager, brevet::CBrevet& record);

    /// Adds the tabs, and gives the descriptions of those that were built from one. Some records get none.
    std::vector<ViewInfo> create();

private:
    // The recorder.
    void CreateVoranFaultTemplate();
    void CreateVoranSwingTemplate();
    void CreateVoranTrendTemplate();
    void createUnattendedFaultViews();
    ChannelChoices recorderChannels(int viewIndex) const;
    std::vector<int> printedDigitalChannels() const;

    // The relays.
    void CreateSDRVFaultTemplate();
    void CreateSDRVTrendTemplate();
    void CreateKDRVFaultTemplate();
    void CreateKDRVSwingTemplate();
    void CreateGDRVFaultTemplate();
    void CreateGDRVTrendTemplate();
    void CreateHDRVFaultTemplate();
    void CreateHDRVSwingTemplate();
    void addSummaryView(const std::vector<ChannelChoices>& graphs, ColorPreset preset);
    /// The sequence-component and the harmonic view. `peak` sets the former's Y range.
    void addThreePhaseViews(const ChannelChoices& phases, ColorPreset preset, std::optional<double> peak = {});
    void addTrendView(orsel::ChannelType type, int graphCount);
    void addSwingView(const QString& tabName, const ChannelChoices& channels);

    void CreateComtradeTemplate();
    /// Says which analog channels the default views leave out, and why.
    void tellOfLeftOutChannels(int shownCount, int analogCount) const;

    /// These give null when no view was made.
    CBaseView* addAnalogView(int viewIndex, const ChannelChoices& channels, const Timing& timing, ColorPreset preset,
                             std::uint32_t meterFlags = 0);
    CBaseView* AddDigitalChannelsView(std::span<const int> numbers, const Timing& timing);
    CBaseView* addView(const ViewDescriber& describer);
    /// The whole time of a type's first channel, with the markers at its ends.
    Timing wholeSpan(orsel::ChannelType type) const;
    static void activateFirstTab();

    TemplateManager& m_manager;
    brevet::CBrevet& m_record;
    CProgressBar m_progress;
    std::vector<ViewInfo> m_descriptions;
};

} // namespace zek::sarvex
