// The legend column that holds the curves of one axis of a plot.
#pragma once

#include "toolkit/components/widgets/y_list_panel.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/plot/plot_constants.h"

namespace zek {

/// Fires "curve.added" and "curve.removed".
class YCurveListPanel : public YListPanel, public YCurveHolder {
    Y_OBJECT(YCurveListPanel, YListPanel)

public:
    /// Takes the `YPlotType` of the plot, which chooses the curves' menu.
    explicit YCurveListPanel(int plotType = YPlotType::XY) : m_plotType(plotType) {}

    YVector<YCurve> getCurveList() const { return getComponentsOf<YCurve>(); }
    /// Puts one of this list's curves in the place of one of the other's, and that one here. Nothing is announced.
    void exchange(YCurve& own, YCurveListPanel& otherList, YCurve& other);

    void setAutoColoring(bool on) { m_autoColoring = on; }
    bool isAutoColoring() const override { return m_autoColoring; }
    /// These two are kept for the list's owner.
    void setShowIcons(bool on) { m_showIcons = on; }
    bool isShowingIcons() const { return m_showIcons; }
    void setShowBorders(bool on) { m_showBorders = on; }
    bool isShowingBorders() const { return m_showBorders; }

    void componentAdded(YComponent* component) override;
    void componentRemoved(YComponent* component) override;

private:
    void placeAt(YCurve& curve, int index);

    int m_plotType;
    bool m_autoColoring = true;
    bool m_showIcons = true;
    bool m_showBorders = false;
    bool m_exchanging = false;
};

} // namespace zek
