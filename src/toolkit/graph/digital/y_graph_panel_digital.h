// The time graph of status channels: one band for each curve, in which it is high or low.
#pragma once

#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

/// The child "readout" shows the state of each curve at the X marker.
class YGraphPanelDigital : public YGraphPanel {
    Y_OBJECT(YGraphPanelDigital, YGraphPanel)

public:
    YGraphPanelDigital();

    void create() override;

    /// Shades every other band.
    void setBandPainter(bool on) { m_bandPainter = on; }
    bool isBandPainter() const { return m_bandPainter; }

    void drawSegments(YGraphics& g, YCurve& curve, int first, int end) override;
    void updateMarkerLabels() override;
    QString getCrossHairText(QPoint point) const override { return getCrossHairXText(point); }

    QSize getMinimumSize() const override;
    bool canContain(const YComponent& component) const override;
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool properties(QWidget* parent) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    void drawCrossHair(YGraphics& g, QPoint point) const override;
    QString getTooltipValue(const YCurve& curve, double value) const override;
    Tracker getTrackerFor(const YEvent& press) const override;
    bool canTrackY() const override { return false; }

private:
    /// The share of the plot that belongs to one of `count` curves.
    YRect getBand(int index, int count) const;
    void layoutOffsetControl();
    void layoutReadouts();
    void layoutLegend();
    void shadeBands(YGraphics& g) const;

    bool m_bandPainter = true;
};

} // namespace zek
