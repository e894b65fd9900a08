// The R-X view: impedance trajectories against the zones of a line relay.
#pragma once

#include "viewer/common/plot_view.h"
#include "viewer/impedance/impedance_canvas.h"
#include "viewer/impedance/options/impedance_option.h"

namespace zek::sarvex {

/// It gives dropped channels to its canvas, and turns the hints of its options dialog into curves. A template keeps the
/// input channels, not the trajectories.
class CImpedanceView : public PlotView {
    Q_OBJECT

public:
    CImpedanceView();
    ~CImpedanceView() override;

    /// Null before the initial update.
    CImpedanceCanvas* impedanceCanvas() const { return static_cast<CImpedanceCanvas*>(plotCanvas()); }
    CImpedanceOption& optionDialog() const { return *m_optionDialog; }

    void SetUpForActiveRecord() override;
    void StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records) override;
    void BuildFromViewInfo(const ViewInfo& info, CBrevet* record) override;
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Follows and ends a drag from the channel tree.
    bool dispatchEvent(YEvent& event) override;

protected:
    std::unique_ptr<PlotCanvas> makeCanvas() override;
    ValueScale valueScale() const override { return m_scale; }
    void hideEvent(QHideEvent* event) override;

private:
    void showOptions();
    void useScale(ValueScale scale);
    void followPrimaryScale();
    void deleteAllTraces();
    bool isDropPoint(QPoint point) const;

    void onChannelHint(ViewHint hint, const CChannelRecInfo& channel);
    void onOptionHint(int hint);
    void onCalculated();
    void showElement(const OptionElement& element, bool show);
    void showZone(int zone, bool show);
    void removeCharacteristics();

    void addStoredChannels(const GraphInfo& graph, CBrevet& record);

    std::unique_ptr<CImpedanceOption> m_optionDialog;
    /// The choices as they were last applied.
    CImpedanceOption::COptions m_options;
    ValueScale m_scale = ValueScale::Secondary;
    bool m_buildingTemplate = false;
    std::optional<CChannelRecInfo> m_draggedChannel;
};

} // namespace zek::sarvex
