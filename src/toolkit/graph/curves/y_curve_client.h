// A legend panel that lists curves and keeps one of them active.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/graph/curves/y_curve.h"

namespace zek {

/// Fires "component_added", "component_removed" and "component_activated", and turns a curve's wish to be copied into
/// the commands `CopyCurve` and `CopyCurveRange`.
class YCurveClient : public YPanel, public YCurveHolder {
    Y_OBJECT(YCurveClient, YPanel)

public:
    void create() override;

    YVector<YCurve> getCurveList() const { return getComponentsOf<YCurve>(); }
    YCurve* getActiveCurve() const { return getCurveList()[m_activeIndex]; }
    /// Checks the curve and moves it to the head of the list.
    void setActiveCurve(YCurve* curve);

    /// 1 to 32, and 0 to the maximum; other values are ignored.
    void setMaximumCurves(int count);
    void setMinimumCurves(int count);
    int getMaximumCurves() const { return m_maximumCurves; }
    int getMinimumCurves() const { return m_minimumCurves; }
    bool isAtMaximum() const { return getComponentCount() >= m_maximumCurves; }
    bool isAtMinimum() const { return getComponentCount() <= m_minimumCurves; }

    void setAutoColoring(bool on) { m_autoColoring = on; }
    bool isAutoColoring() const override { return m_autoColoring; }
    /// Both apply to the curves added from now on.
    void setShowIcons(bool on) { m_showIcons = on; }
    void setShowBorders(bool on) { m_showBorders = on; }
    bool isShowingIcons() const { return m_showIcons; }
    bool isShowingBorders() const { return m_showBorders; }

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override { return getMinimumSize(); }
    bool canContain(const YComponent& component) const override;
    void componentAdded(YComponent* component) override;
    void componentRemoved(YComponent* component) override;
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    int m_activeIndex = 0;
    int m_maximumCurves = 1;
    int m_minimumCurves = 0;
    bool m_autoColoring = true;
    bool m_showIcons = true;
    bool m_showBorders = false;
};

} // namespace zek
