// The differential view of a transformer or bus relay's record.
#pragma once

#include "viewer/common/plot_view.h"
#include "viewer/differential/xy_plot_canvas.h"

namespace zek::sarvex {

/// It chooses its channels itself, and takes none from the channel tree.
class CXYView : public PlotView {
public:
    /// Null before the initial update.
    XYPlotCanvas* canvas() const { return static_cast<XYPlotCanvas*>(plotCanvas()); }

    /// Shows the element that `appState` asks for, unless a template is about to name one. Closes the view's tab for a
    /// record of any other product.
    void SetUpForActiveRecord() override;
    void StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records) override;
    void BuildFromViewInfo(const ViewInfo& info, CBrevet* record) override;

protected:
    std::unique_ptr<PlotCanvas> makeCanvas() override;
    void crossHairToggled() override { updateToolTip(); }

private:
    void LoadDifferentialSettings(DifferentialElement wanted);
    void updateToolTip();
    void closeWith(const QString& message, const QString& caption = {});

    /// The active one at the set-up.
    CBrevet* m_record = nullptr;
    DifferentialElement m_element = DifferentialElement::None;
    QString m_infoText;
};

} // namespace zek::sarvex
