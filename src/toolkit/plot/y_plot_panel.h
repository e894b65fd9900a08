// A graph that draws pairs of curves against each other over their common time domain, at one scale on both axes.
#pragma once

#include "toolkit/graph/panels/y_graph_panel.h"
#include "toolkit/plot/y_curve_list_panel.h"

namespace zek {

class PlotMapping;
class YScrollPane;
class YSlider;

/// Curve i of the X-axis list gives the horizontal values, curve i of the Y-axis list the vertical ones; their domain
/// is called Z. The secondary pane has two lists of its own, whose pairs lie beneath the others and are drawn whole.
/// The aperture and the marker positions are fractions of the Z extents.
///
/// Children: "Slider2" (the zoom), "curvepanel" (the legend), the annotation pane and "secondarypane".
/// Fires "update" and "adjust.aperture". No setter repaints unless it says so.
class YPlotPanel : public YGraphPanel {
    Y_OBJECT(YPlotPanel, YGraphPanel)

public:
    using Palette = std::array<QColor, 7>;
    /// For light and for black backgrounds.
    static constexpr Palette cColors1{fromColorRef(0x000000), fromColorRef(0x800000), fromColorRef(0x008000),
                                      fromColorRef(0x000080), fromColorRef(0x808000), fromColorRef(0x800080),
                                      fromColorRef(0x008080)};
    static constexpr Palette cColors2{fromColorRef(0xFFFFFF), fromColorRef(0xFF0000), fromColorRef(0x00FF00),
                                      fromColorRef(0x0000FF), fromColorRef(0xFFFF00), fromColorRef(0xFF00FF),
                                      fromColorRef(0x00FFFF)};
    static constexpr int ZoomSliderId = 200;

    /// The two curves of a pair; either may be null.
    struct CurvePair {
        YCurve* x = nullptr;
        YCurve* y = nullptr;

        bool isComplete() const { return x && y; }
    };
    /// The pair that the markers ride on, and the domain that their positions refer to.
    struct MarkedPair {
        CurvePair curves;
        Interval domain;
    };
    struct Sample {
        double x;
        double y;
        double time;
    };
    using ZoomRanges = ZoomHistory::Entry;

    /// Takes a `YPlotType`.
    explicit YPlotPanel(int type = YPlotType::XY);

    void create() override;

    // Appearance

    /// Takes a `YPlotType`, and ignores other values.
    void setType(int type);
    int getType() const { return m_plotSettings.type; }
    /// Dots in place of lines.
    void setPrimaryScatter(bool on) { m_plotSettings.primaryScatter = on; }
    bool isPrimaryScatter() const { return m_plotSettings.primaryScatter; }
    void setSecondaryScatter(bool on) { m_plotSettings.secondaryScatter = on; }
    bool isSecondaryScatter() const { return m_plotSettings.secondaryScatter; }
    void setSnapToGrid(bool on) { m_plotSettings.snapToGrid = on; }
    bool isSnapToGrid() const { return m_plotSettings.snapToGrid; }
    /// Kept for the plot's owner.
    void setShowIcons(bool on) { m_showIcons = on; }
    bool isShowingIcons() const { return m_showIcons; }

    /// The names at the ends of the vertical and of the horizontal reference line: "y" and "x" at first.
    void setXInterceptLabel(const QString& text) { m_plotSettings.xInterceptLabel = text; }
    const QString& getXInterceptLabel() const { return m_plotSettings.xInterceptLabel; }
    void setYInterceptLabel(const QString& text) { m_plotSettings.yInterceptLabel = text; }
    const QString& getYInterceptLabel() const { return m_plotSettings.yInterceptLabel; }
    /// What the readouts call the distance from the origin; they leave it out when this is empty.
    void setNormLabel(const QString& text) { m_plotSettings.normLabel = text; }
    const QString& getNormLabel() const { return m_plotSettings.normLabel; }

    // Legends. The titles repaint; the switches take effect at the next layout.

    void setXAxisTitleLabel(const QString& text) { setListTitle(Pane::Primary, Axis::X, text); }
    QString getXAxisTitleLabel() const { return listTitle(Pane::Primary, Axis::X); }
    void setYAxisTitleLabel(const QString& text) { setListTitle(Pane::Primary, Axis::Y, text); }
    QString getYAxisTitleLabel() const { return listTitle(Pane::Primary, Axis::Y); }
    void setSecondaryXAxisTitleLabel(const QString& text) { setListTitle(Pane::Secondary, Axis::X, text); }
    QString getSecondaryXAxisTitleLabel() const { return listTitle(Pane::Secondary, Axis::X); }
    void setSecondaryYAxisTitleLabel(const QString& text) { setListTitle(Pane::Secondary, Axis::Y, text); }
    QString getSecondaryYAxisTitleLabel() const { return listTitle(Pane::Secondary, Axis::Y); }

    void setTitlebarVisible(bool on) { m_plotSettings.titlebarVisible = on; }
    bool isTitlebarVisible() const { return m_plotSettings.titlebarVisible; }
    void setSecondaryTitlebarVisible(bool on) { m_secondaryTitlebarVisible = on; }
    bool isSecondaryTitlebarVisible() const { return m_secondaryTitlebarVisible; }
    void setCurveClientScrollbarVisible(bool on) { m_plotSettings.scrollbarVisible = on; }
    bool isCurveClientScrollbarVisible() const { return m_plotSettings.scrollbarVisible; }
    void setSecCurveClientScrollbarVisible(bool on) { m_secondaryScrollbarVisible = on; }
    bool isSecCurveClientScrollbarVisible() const { return m_secondaryScrollbarVisible; }
    void setSecondaryLegendVisible(bool on);
    bool isSecondaryLegendVisible() const;

    // Curves. The lists are null before `create`.

    YCurveListPanel* getXAxisList() const { return list(Pane::Primary, Axis::X); }
    YCurveListPanel* getYAxisList() const { return list(Pane::Primary, Axis::Y); }
    YCurveListPanel* getSecondaryXAxisList() const { return list(Pane::Secondary, Axis::X); }
    YCurveListPanel* getSecondaryYAxisList() const { return list(Pane::Secondary, Axis::Y); }
    YVector<YCurveListPanel> getCurveLists() const { return lists(Pane::Primary); }
    YVector<YCurveListPanel> getSecondaryCurveLists() const { return lists(Pane::Secondary); }
    /// The secondary list whose turn it is; null for anything but a curve.
    YContainer* getSecondaryCurveContainer(const YComponent* component) const;

    YVector<YCurve> getXAxisCurveList() const { return curves(Pane::Primary, Axis::X); }
    YVector<YCurve> getYAxisCurveList() const { return curves(Pane::Primary, Axis::Y); }
    YVector<YCurve> getSecondaryXAxisCurveList() const { return curves(Pane::Secondary, Axis::X); }
    YVector<YCurve> getSecondaryYAxisCurveList() const { return curves(Pane::Secondary, Axis::Y); }
    /// In the order X0, Y0, X1, Y1...
    YVector<YCurve> getCurveList() const { return interleaved(Pane::Primary); }
    YVector<YCurve> getSecondaryCurveList() const { return interleaved(Pane::Secondary); }

    using YGraphPanel::addCurve;
    /// Adds the curve to the primary list that `componentPasting` chooses.
    bool addCurve(YCurve* curve) override;
    void setMaximumPrimaryCurvePairs(int count);
    int getMaximumPrimaryCurvePairs() const;
    /// The curve and its partner change lists; nothing happens when it has none or is in that list already.
    void moveCurvetoXList(YCurve* curve) { swapPairOf(curve, Axis::Y); }
    void moveCurvetoYList(YCurve* curve) { swapPairOf(curve, Axis::X); }

    /// Checks the curve's pair, in either pane, and fires "update"; nothing happens for a curve without a partner.
    void setActiveCurve(YCurve* curve) override;
    /// Also scrolls the legend to the pair.
    void focusCurve(YCurve* curve);
    YCurve* getActiveCurve() const override;
    YCurve* getActiveXAxisCurve() const { return activePair(Pane::Primary).x; }
    YCurve* getActiveYAxisCurve() const { return activePair(Pane::Primary).y; }
    YCurve* getActiveSecondaryXAxisCurve() const { return activePair(Pane::Secondary).x; }
    YCurve* getActiveSecondaryYAxisCurve() const { return activePair(Pane::Secondary).y; }

    /// Where the mouse was last released, and so which list takes the next dropped or pasted curve.
    void setXDropZone(bool on) { m_plotSettings.xDropZone = on; }
    bool isXDropZone() const { return m_plotSettings.xDropZone; }
    void setYDropZone(bool on) { m_plotSettings.yDropZone = on; }
    bool isYDropZone() const { return m_plotSettings.yDropZone; }

    // Markers

    /// Without an active primary pair the markers ride on the secondary one.
    void setSecondaryMarkerSync(bool on) { m_plotSettings.secondaryMarkerSync = on; }
    bool isSecondaryMarkerSync() const { return m_plotSettings.secondaryMarkerSync; }
    MarkedPair getMarkedPair() const;
    /// The marked pair's values at a marker position; nothing unless all three are finite.
    std::optional<Sample> getMarkedSample(double position) const;

    // Extents of the data and bounds that the records declare; NaN when there are none

    /// X and Y share one range, symmetric about zero, over the curves of both panes.
    Interval findXExtents() const override;
    Interval findYExtents() const override { return YPlotPanel::findXExtents(); }
    Interval findZExtents() const;
    Interval findSecondaryXExtents() const;
    Interval findSecondaryYExtents() const { return findSecondaryXExtents(); }
    Interval findSecondaryZExtents() const;
    Interval findXBounds() const override;
    Interval findYBounds() const override;
    Interval findZBounds() const;
    Interval findSecondaryXBounds() const;
    Interval findSecondaryYBounds() const;
    Interval findSecondaryZBounds() const;

    // The aperture: the part of the domain that is drawn

    /// Cut to 0..1; fires "adjust.aperture".
    void setAperture(double start, double width);
    double getApertureStart() const { return m_plotSettings.aperture.low; }
    double getApertureEnd() const { return m_plotSettings.aperture.high; }
    /// In domain units.
    Interval getApertureWindow() const { return apertureOver(findZExtents()); }
    /// Opens the aperture fully and repaints.
    void resetZoomZ();

    // Zoom

    /// These four fit one axis; it stays wider than that while the other axis needs the room at the common scale.
    bool resetZoomX() override { return resetRange(xRange(), findXExtents()); }
    bool resetZoomY() override { return resetRange(yRange(), findYExtents()); }
    bool resetZoomBoundedX() override { return resetRange(xRange(), findXBounds()); }
    bool resetZoomBoundedY() override { return resetRange(yRange(), findYBounds()); }
    /// The ranges from which the slider zooms in; it returns to its top. They show from the next layout on.
    void setZoomRanges(const YRange& x, const YRange& y);
    const ZoomRanges& getZoomRanges() const { return m_plotSettings.zoomBase; }
    /// Shows that share of the zoom ranges, about their centres.
    void setZoom(double share);
    /// The slider's position; NaN without it.
    double getZoom() const;
    /// Moves the stored position of the cross hair to the middle of the plot.
    void resetCrossHair();

    // Clipboard

    bool copyData(double from, double to) override;
    bool copyVisibleData() override;
    bool copyEntireData() override;

    // Drawing

    /// The samples [from, to) of a pair, a negative `to` meaning all; a primary pair is cut to the aperture.
    void drawCurveSegments(YGraphics& g, const YCurve& xCurve, const YCurve& yCurve, int from, int to, bool scatter,
                           bool secondary) const;
    virtual void drawMarkers(YGraphics& g) const;

    QString getTooltipText(QPoint point) const override;
    QString getCrossHairText(QPoint point) const override;
    bool canContain(const YComponent& component) const override;
    YContainer* componentPasting(YComponent* component) override;
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    bool properties(QWidget* parent) override;
    void mouseReleased(YEvent& event) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    Tracker getTrackerFor(const YEvent& press) const override;
    /// To the square about the band's centre that holds the band.
    void zoomToBand(Tracker mode, YRect band) override;
    bool restoreZoom(const std::optional<ZoomHistory::Entry>& entry) override;

private:
    enum class Pane { Primary, Secondary };
    enum class Axis { X, Y };

    /// What `copy` takes over.
    struct PlotSettings {
        int type = YPlotType::XY;
        Interval aperture{0.0, 1.0};
        ZoomRanges zoomBase;
        QPointF crossHair;
        QString xInterceptLabel = "y";
        QString yInterceptLabel = "x";
        QString normLabel = "n";
        bool primaryScatter = false;
        bool secondaryScatter = false;
        bool snapToGrid = false;
        bool xDropZone = false;
        bool yDropZone = false;
        bool titlebarVisible = true;
        bool scrollbarVisible = true;
        bool secondaryMarkerSync = false;
    };

    YSlider* zoomSlider() const;
    YScrollPane* scrollPane(Pane pane) const;
    YLabel* listTitleLabel(Pane pane, Axis axis) const;
    QString listTitle(Pane pane, Axis axis) const;
    void setListTitle(Pane pane, Axis axis, const QString& text);

    YVector<YCurveListPanel> lists(Pane pane) const;
    YCurveListPanel* list(Pane pane, Axis axis) const;
    YVector<YCurve> curves(Pane pane, Axis axis) const;
    YVector<YCurve> interleaved(Pane pane) const;
    /// As many as the longer list has curves.
    std::vector<CurvePair> pairs(Pane pane) const;
    CurvePair pairOf(Pane pane, const YCurve* curve) const;
    CurvePair activePair(Pane pane) const { return pairOf(pane, m_activeCurve); }
    void restoreActiveCurve(int primaryIndex, int secondaryIndex);
    void checkActivePair();
    void scrollToActivePair(Pane pane);
    void swapPairOf(YCurve* curve, Axis from);
    bool hasRoom(Axis axis) const;

    void layoutLegend(const YRect& plot);
    void layoutSecondaryLegend(const YRect& previousPlot);
    void styleCurves(Pane pane);

    Interval apertureOver(const Interval& domain) const;
    bool resetRange(YRange& range, const Interval& extents);
    void applySliderZoom();
    void adoptRanges();
    void maintainAspectRatio(bool restore);

    PlotMapping mapping() const;
    void drawCartesianGrid(YGraphics& g) const;
    void drawTicks(YGraphics& g) const;
    void drawInterceptLabels(YGraphics& g) const;
    void drawPairs(YGraphics& g, Pane pane) const;
    /// The X value, the Y value and, if it has a label, the norm; each behind its name and the separator.
    QStringList readoutsAt(QPoint point, int extraDigits, const QString& separator) const;

    bool runPlotCommand(int command);
    bool handleAction(const YEvent& event);
    bool handleCurveAction(YCurve& curve, const YEvent& event);
    void curveAdded(Pane pane);
    void curveRemoved();
    void curvesChanged();
    bool pasteTo(Axis axis);
    bool focusNextPair();
    void findDropZone(QPoint point);

    PlotSettings m_plotSettings;
    /// In either pane. Archives hold its index.
    YPointer<YCurve> m_activeCurve;
    bool m_secondaryTitlebarVisible = true;
    bool m_secondaryScrollbarVisible = true;
    bool m_showIcons = false;
    /// Only carried through archives.
    bool m_spareFlag = false;
};

} // namespace zek
