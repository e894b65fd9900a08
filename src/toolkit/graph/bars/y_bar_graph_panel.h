// A graph that draws each sample as a bar.
#pragma once

#include "toolkit/graph/bars/stack_heights.h"
#include "toolkit/graph/panels/y_metered_graph.h"

namespace zek {

struct BarStyle;

/// The bars stand on the X intercept, read as a Y value. No setter repaints.
class YBarGraphPanel : public YMeteredGraph {
    Y_OBJECT(YBarGraphPanel, YMeteredGraph)

public:
    /// How the bars of several curves share a sample's place.
    enum DisplayMode { Overlay, Offset, Stack };
    enum DisplayOption { Bars = 3, Columns, FilledColumns };

    explicit YBarGraphPanel(bool meterEnabled = true);

    void create() override;

    /// Both ignore a value that is not of their enumeration.
    void setDisplayMode(int mode);
    int getDisplayMode() const { return m_displayMode; }
    void setDisplayOption(int option);
    int getDisplayOption() const { return m_displayOption; }
    /// Tell the graph's owner that a range is to be fitted anew.
    void setXRangeUpdate(bool on) { m_xRangeUpdate = on; }
    bool isXRangeUpdate() const { return m_xRangeUpdate; }
    void setYRangeUpdate(bool on) { m_yRangeUpdate = on; }
    bool isYRangeUpdate() const { return m_yRangeUpdate; }

    /// A range in which every stack fits; NaN without curves.
    Interval getStackedYRange() const;
    bool resetZoomY() override;

    void drawSegments(YGraphics& g, YCurve& curve, int first, int end) override;
    /// All curves are read at the same indices, so they should share their sampling.
    void drawStackedSegments(YGraphics& g, const YVector<YCurve>& curves, int first, int end);
    /// Labels the two ends of the Y axis.
    void drawYLimits(YGraphics& g) const;

    void doLayout() override;
    bool properties(QWidget* parent) override;
    void resolveAll(YObject* source) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    void drawCurves(YGraphics& g) override;
    /// The samples that stand for a curve, with the trace to draw selected; null when there are none.
    virtual YRecordProducer* getBarRecord(const YCurve& curve) const { return curve.getRecord(); }
    /// The width that the bars of all curves share at one sample.
    virtual double getSlotWidth(const YRecordProducer& record) const;
    virtual bool isHatched(const YCurve& /*curve*/) const { return getFlag(YGraphFlag::Glyphs); }
    virtual BarStyle getBarStyle(const YCurve& curve, const YRecordProducer& record) const;

private:
    int m_displayMode = Overlay;
    int m_displayOption = Bars;
    bool m_xRangeUpdate = true;
    bool m_yRangeUpdate = true;
    StackHeights m_stackHeights;
    // Only carried through archives.
    double m_storedScale = 1.0;
    double m_storedOffset = 0.0;
    int m_storedNumber = 0;
};

} // namespace zek
