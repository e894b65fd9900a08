// What the analog and the bar graph share: meter, offset control, legend, Y ranging and rubber-band zoom.
#pragma once

#include "toolkit/graph/meters/y_graph_meter.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

/// It has no part of its own in archives: each subclass stores these settings in its own order.
class YMeteredGraph : public YGraphPanel {
    Y_OBJECT(YMeteredGraph, YGraphPanel)

public:
    /// Adds the meter, if it is enabled, and the offset control.
    void create() override;

    /// Replaces and deletes the child "meter"; null installs a default meter.
    void setMeter(std::unique_ptr<YGraphMeter> meter);
    YGraphMeter* getMeter() const;
    /// Takes effect at `create` and in the minimum size.
    void setMeterEnabled(bool on) { m_meterEnabled = on; }
    bool isMeterEnabled() const { return m_meterEnabled; }

    /// The user fixed the Y range, so that it no longer follows the data.
    void setManualRangeY(bool on) { m_manualRangeY = on; }
    bool isManualRangeY() const { return m_manualRangeY; }
    /// The Y range covers at least the auto-range bounds, of which a NaN counts as absent.
    void setAutoRangeCtrl(bool on) { m_autoRangeControl = on; }
    bool isAutoRangeCtrl() const { return m_autoRangeControl; }
    void setAutoRangeExtents(double low, double high) { m_autoRangeBounds = {low, high}; }
    /// The bounds widened to take in the data; NaN without data.
    Interval getAutoRangeExtents() const;

    /// Short lines across the Y intercept, one at each grid step.
    void drawTicks(YGraphics& g) const;

    bool resetZoomY() override;
    /// The meter shows while both markers do.
    void updateMarkerLabels() override;
    QSize getMinimumSize() const override;
    /// An analog curve, while there is room.
    bool canContain(const YComponent& component) const override;
    /// Places the meter and the offset control.
    void doLayout() override;
    /// Grid, axes and intercepts; then `drawCurves`; then trigger, markers and the left edge.
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;

protected:
    explicit YMeteredGraph(bool meterEnabled) : m_meterEnabled(meterEnabled) {}

    /// `g` is clipped to the plot. By default each curve goes to `drawSegments`.
    virtual void drawCurves(YGraphics& g);
    /// Gives each curve a slot above or beside the plot, its glyph, its check mark and its colour.
    void layoutLegend(bool hatchGlyphs);
    Tracker getTrackerFor(const YEvent& press) const override;

    /// The two items that end the archive form of both subclasses.
    void serializeStoredMeter(Archive& archive);
    void serializeAutoRangeBounds(Archive& archive);

    bool m_manualRangeY = false;
    bool m_autoRangeControl = false;
    bool m_meterEnabled;

private:
    Interval m_autoRangeBounds;
    /// Only carried through archives; the meter that shows is a child.
    std::unique_ptr<YGraphMeter> m_storedMeter;
};

} // namespace zek
