// The base of all graphs: curves plotted against two ranges, with grid, axes, markers, zoom and a cross hair.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/graph_constants.h"
#include "toolkit/graph/panels/zoom_history.h"

namespace zek {

class YAnnotation;
class YAnnotationPane;
class YFrame;
class YGraphHost;
class YGraphStack;
class YSpinControl;

/// The curves are the graph's children. This class paints only the background; a subclass's `paint` calls the drawing
/// operations in its own order. No setter repaints unless it says so.
class YGraphPanel : public YPanel, public YCurveHolder {
    Y_OBJECT(YGraphPanel, YPanel)

public:
    enum LegendMode { LegendOnTop, LegendOnLeft, NoLegend };
    enum OffsetLocation { OffsetOnLeft, OffsetOnRight };
    /// The shape of the rubber band, and so the axes that it zooms.
    enum class Tracker { None, XOnly, YOnly, Both };

    static constexpr int maxCurves = 32;
    static constexpr const YCurve::Palette& cColors1 = YCurve::cColors1;
    static constexpr const YCurve::Palette& cColors2 = YCurve::cColors2;

    YGraphPanel();

    /// Adds the annotation pane.
    void create() override;

    // Curves

    /// Takes the curve over and makes it the active one. False, and the curve stays the caller's, when the graph is
    /// full or holds it already.
    virtual bool addCurve(YCurve* curve);
    /// Gives the curve; or null, having deleted it, when it was refused.
    template <typename Curve>
    Curve* addCurve(std::unique_ptr<Curve> curve)
    {
        const YPointer<Curve> added(curve.release());
        if (!addCurve(added.get()))
            delete added.get();
        return added;
    }
    /// Deletes the first curve of exactly that name; false when there is none.
    virtual bool removeCurve(const QString& name);
    void removeAllCurves();
    YVector<YCurve> getCurveList() const { return getComponentsOf<YCurve>(); }
    YCurve* findCurve(const QString& name) const;
    virtual YCurve* getActiveCurve() const { return getCurveList()[m_activeCurveIndex]; }
    virtual void setActiveCurve(YCurve* curve);
    /// 1 to `maxCurves`, and 0 to the maximum; other values are ignored.
    void setMaximumCurves(int count);
    void setMinimumCurves(int count);
    int getMaximumCurves() const { return m_settings.maximumCurves; }
    int getMinimumCurves() const { return m_settings.minimumCurves; }
    bool isAtMaximum() const { return getCurveList().size() >= getMaximumCurves(); }
    bool isAtMinimum() const { return getCurveList().size() <= getMinimumCurves(); }

    // Display flags (`YGraphFlag`) and options (`YGraphOption`)

    void setFlags(const YBitSet& flags) { m_settings.flags = flags; }
    const YBitSet& getFlags() const { return m_settings.flags; }
    void setFlag(int flag, bool on) { m_settings.flags.set(flag, on); }
    bool getFlag(int flag) const { return m_settings.flags.isSet(flag); }
    void toggleFlag(int flag) { m_settings.flags.toggle(flag); }
    void setOption(int option, bool on) { m_settings.options.set(option, on); }
    bool getOption(int option) const { return m_settings.options.isSet(option); }

    void setGridEnabled(bool on) { setFlag(YGraphFlag::Grid, on); }
    bool isGridEnabled() const { return getFlag(YGraphFlag::Grid); }
    void setTicksEnabled(bool on) { setFlag(YGraphFlag::Ticks, on); }
    bool isTicksEnabled() const { return getFlag(YGraphFlag::Ticks); }
    void setTriggerEnabled(bool on) { setFlag(YGraphFlag::Trigger, on); }
    bool isTriggerEnabled() const { return getFlag(YGraphFlag::Trigger); }
    void setXInterEnabled(bool on) { setFlag(YGraphFlag::XIntercept, on); }
    bool isXInterEnabled() const { return getFlag(YGraphFlag::XIntercept); }
    void setYInterEnabled(bool on) { setFlag(YGraphFlag::YIntercept, on); }
    bool isYInterEnabled() const { return getFlag(YGraphFlag::YIntercept); }
    void setMarkerXEnabled(bool on) { setFlag(YGraphFlag::MarkerX, on); }
    bool isMarkerXEnabled() const { return getFlag(YGraphFlag::MarkerX); }
    void setMarkerOEnabled(bool on) { setFlag(YGraphFlag::MarkerO, on); }
    bool isMarkerOEnabled() const { return getFlag(YGraphFlag::MarkerO); }
    void setMarkersEnabled(bool on);
    bool isMarkersEnabled() const { return isMarkerXEnabled() && isMarkerOEnabled(); }
    void setAutoColoring(bool on) { setOption(YGraphOption::AutoColors, on); }
    bool isAutoColoring() const override { return getOption(YGraphOption::AutoColors); }

    // Other settings. Those that take one of an enumeration ignore other values.

    /// The graph is its frame's active one.
    void setActive(bool active) { m_settings.active = active; }
    bool isActive() const { return m_settings.active; }
    /// The graph labels an X axis of its own, in a wider bottom margin.
    void setXAxisShown(bool shown) { m_settings.xAxisShown = shown; }
    bool isXAxisShown() const { return m_settings.xAxisShown; }
    void setLegendMode(int mode);
    int getLegendMode() const { return m_settings.legendMode; }
    /// 0 or 1; kept for the graph's owner.
    void setOpMode(int mode);
    int getOpMode() const { return m_settings.operationMode; }
    void setToolTipEnabled(bool on) { m_settings.toolTipEnabled = on; }
    bool isToolTipEnabled() const { return m_settings.toolTipEnabled; }
    void setXLabel(const QString& text) { m_settings.xLabel = text; }
    const QString& getXLabel() const { return m_settings.xLabel; }
    void setYLabel(const QString& text) { m_settings.yLabel = text; }
    const QString& getYLabel() const { return m_settings.yLabel; }
    /// Where the vertical and the horizontal reference line lie.
    void setXIntercept(double x) { m_settings.xIntercept = x; }
    double getXIntercept() const { return m_settings.xIntercept; }
    void setYIntercept(double y) { m_settings.yIntercept = y; }
    double getYIntercept() const { return m_settings.yIntercept; }
    /// Readouts show a fixed number of decimals; the offset control follows.
    virtual void enableManualPrecision(bool on);
    virtual bool isManualPrecision() const { return m_settings.manualPrecision; }
    virtual void setManualPrecision(int digits);
    virtual int getManualPrecision() const { return m_settings.manualDigits; }

    // Markers. They are NaN until placed; a position that is not finite is ignored.

    void setMarkerXPosition(double x);
    double getMarkerXPosition() const { return m_settings.markerX; }
    void setMarkerOPosition(double x);
    double getMarkerOPosition() const { return m_settings.markerO; }
    void setTriggerPosition(double x) { m_settings.trigger = x; }
    double getTriggerPosition() const { return m_settings.trigger; }
    /// A subclass refreshes its readouts here.
    virtual void updateMarkerLabels() {}

    // The offset control, which shifts the active curve along X

    /// Lays out and repaints.
    void setOffsetEnabled(bool on);
    bool isOffsetEnabled() const { return m_settings.offsetEnabled; }
    void setOffsetLocation(int location);
    int getOffsetLocation() const { return m_settings.offsetLocation; }
    /// Null unless a subclass made one.
    YSpinControl* getOffsetControl() const;
    virtual void updateOffsetControl();

    // Ranges and coordinates

    YRange& xRange() { return m_settings.x; }
    const YRange& xRange() const { return m_settings.x; }
    YRange& yRange() { return m_settings.y; }
    const YRange& yRange() const { return m_settings.y; }
    Interval getXRange() const { return xRange().getLimits(); }
    Interval getYRange() const { return yRange().getLimits(); }
    /// The limits are not snapped. False when the range refuses them.
    bool setXRange(double low, double high);
    bool setYRange(double low, double high);

    YRect getPlotRectangle() const { return m_plot; }
    /// Offsets from the plot's left and top edge.
    int toLogicalX(double x) const;
    int toLogicalY(double y) const;
    /// From the graph's own coordinates.
    double toRealX(int x) const;
    double toRealY(int y) const;
    /// Empty for a value that is not finite; a time for an X value on a time axis.
    QString toLabel(double value, int digits, double low, double high, bool isX) const;
    QString toLabelFixed(double value, int digits, double low, double high, bool isX) const;

    /// Over all curves; NaN when none has data. The Y extents are those of the samples in view.
    virtual Interval findXExtents() const;
    virtual Interval findYExtents() const;
    /// The declared bounds of the curves' records.
    virtual Interval findXBounds() const;
    virtual Interval findYBounds() const;

    // Zoom. A change of the X range that the user asked for is announced with `YGraphCommand::ZoomChanged`.

    /// Each fits a range to the data and repaints; false when it changed nothing.
    virtual bool resetZoomX() { return fitRange(xRange(), findXExtents()); }
    virtual bool resetZoomY() { return false; }
    virtual bool resetZoomBoundedX() { return fitRange(xRange(), findXBounds()); }
    virtual bool resetZoomBoundedY() { return false; }
    /// To the middle half, or to one and a half times the span.
    virtual void zoomIn() { zoomStep(Tracker::Both, zoomInShare); }
    virtual void zoomInX() { zoomStep(Tracker::XOnly, zoomInShare); }
    virtual void zoomInY() { zoomStep(Tracker::YOnly, zoomInShare); }
    virtual void zoomOut() { zoomStep(Tracker::Both, -zoomInShare); }
    virtual void zoomOutX() { zoomStep(Tracker::XOnly, -zoomInShare); }
    virtual void zoomOutY() { zoomStep(Tracker::YOnly, -zoomInShare); }
    /// False for limits that labels could not tell apart.
    virtual bool canZoom(double low, double high) const;
    /// False at the end of the history.
    bool undoZoom();
    bool redoZoom();
    /// Shows the X values between two columns of the graph, without history or announcement.
    void zoomIndex(int from, int to);

    /// The visible part of the X extents, in fractions of them.
    struct Aperture {
        double start;
        double width;
    };
    bool setApeture(double start, double width);
    std::optional<Aperture> getApeture() const;

    // The cross hair, shown while the button is held

    /// Repaints. While it is enabled the mouse does not zoom.
    void setCrossHairEnabled(bool on);
    bool isCrossHairEnabled() const { return m_settings.crossHairEnabled; }
    bool isCrossHairShowing() const { return m_crossHair.has_value(); }
    /// The cross hair snaps to the samples of the active curve.
    void setMeasuringEnabled(bool on) { m_settings.measuring = on; }
    bool isMeasuringEnabled() const { return m_settings.measuring; }
    /// The place of the active curve's sample at or before the point; (0, 0) when there is none.
    virtual QPoint calculateCrosshair(QPoint point) const;
    virtual QString getCrossHairText(QPoint point) const;

    // Clipboard

    virtual bool copyData(double x1, double x2);
    virtual bool copyVisibleData();
    virtual bool copyEntireData();
    void pasteClipboardData();
    /// A curve for each column of the text, named by the first line and running against the line number.
    static std::vector<std::unique_ptr<YCurve>> pasteRawData(const QString& text);

    // Annotations

    YAnnotationPane* getAnnotationPane() const;
    /// False without a pane; the annotation then stays the caller's, or is deleted in the second form.
    bool addAnnotation(YAnnotation* annotation);
    bool addAnnotation(std::unique_ptr<YAnnotation> annotation);
    bool removeAnnotation(const QString& name);
    void removeAllAnnotations();
    YVector<YAnnotation> getAnnotationList() const;
    void setAnnotationPaneVisible(bool visible);
    bool isAnnotationPaneVisible() const;
    /// An active pane takes the mouse, so that the user edits annotations instead of zooming.
    void setAnnotationPaneActive(bool active);
    bool isAnnotationPaneActive() const;

    // The frame

    /// The nearest frame around the graph; the other two are null also when it is of another kind.
    YFrame* getFrame() const;
    YGraphHost* getHost() const;
    YGraphStack* getStack() const;
    /// Cuts the graph to the toolkit's clipboard.
    void removeGraph();
    void raiseGraph();
    void lowerGraph();

    // Drawing. None of these tests its own display flag, except for the two markers.

    virtual void drawSegments(YGraphics& /*g*/, YCurve& /*curve*/, int /*first*/, int /*end*/) {}
    void drawXAxis(YGraphics& g) const;
    void drawYAxis(YGraphics& g) const;
    void drawXGrid(YGraphics& g) const;
    void drawYGrid(YGraphics& g) const;
    void drawXIntercept(YGraphics& g) const;
    void drawYIntercept(YGraphics& g) const;
    void drawMarkers(YGraphics& g) const;
    void drawTrigger(YGraphics& g) const;
    /// These invert, so drawing them again takes them away.
    void drawHorzHair(YGraphics& g, QPoint point) const;
    void drawVertHair(YGraphics& g, QPoint point) const;
    void drawVertHair(double x) const;
    void drawTracker(YGraphics& g, const YRect& rect, Tracker mode) const;

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;
    QString getTooltipText(QPoint point) const override;
    bool canContain(const YComponent& component) const override;
    void componentAdded(YComponent* component) override;
    void componentRemoved(YComponent* component) override;
    void doLayout() override;
    void paint(YGraphics& g) override;
    /// Puts the rubber band and the cross hair over all else.
    void paintAll(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    void mousePressed(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;
    void mouseWheel(YEvent& event) override;
    void focusGained() override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    /// From the client rectangle to the plot, as of the last layout.
    YRect getMargins() const { return m_margins; }
    /// For a subclass with a layout of its own; the annotations follow the plot.
    void setPlotRectangle(const YRect& plot);
    /// Whether the left margin can hold a legend beside the labels of the Y axis.
    bool hasLegendRoom() const;
    /// -1 for none.
    void setActiveCurveIndex(int index) { m_activeCurveIndex = index; }
    int getActiveCurveIndex() const { return m_activeCurveIndex; }
    /// Keeps the active index within the list, checks that curve alone and, if they are automatic, sets the colours.
    void updateLegendEntries();
    /// Adds the hidden child "spin".
    void createOffsetControl();
    /// Grid lines, ticks and labels are left out when they would be closer than this.
    void setMinimumTickSpacing(QSize spacing) { m_minimumTickSpacing = spacing; }
    /// The grid values of an axis, or none when they would be too close.
    std::vector<double> getXTicks() const;
    std::vector<double> getYTicks() const;

    static QFont getLabelFont();
    /// White with inverted colours, else black.
    QColor getLineColor() const;
    void fillPlot(YGraphics& g) const;
    /// The plot's left edge, which is thick while the graph has the focus.
    void drawPlotEdge(YGraphics& g, const QColor& color) const;
    /// Both hairs and the readout box.
    virtual void drawCrossHair(YGraphics& g, QPoint point) const;
    void drawCrossHairText(YGraphics& g, QPoint point) const;
    /// The X or Y value under the cross hair, with its axis title.
    QString getCrossHairXText(QPoint point) const;
    QString getCrossHairYText(QPoint point) const;
    /// The tool tip's text for a curve's value.
    virtual QString getTooltipValue(const YCurve& curve, double value) const;

    /// The rubber band that a press in the plot starts while the cross hair is off; none in this class.
    virtual Tracker getTrackerFor(const YEvent& /*press*/) const { return Tracker::None; }
    /// Whether a rubber band may change the Y range.
    virtual bool canTrackY() const { return true; }
    /// Fits the range to finite extents and repaints.
    bool fitRange(YRange& range, const Interval& extents);
    /// Runs when a rubber band is released; the band is not normalised.
    virtual void zoomToBand(Tracker mode, YRect band);
    /// Goes to the ranges that the history gave; false when it gave none.
    virtual bool restoreZoom(const std::optional<ZoomHistory::Entry>& entry);
    /// Notes the present ranges in the history.
    void recordZoom();
    const ZoomHistory& getZoomHistory() const { return m_zoomHistory; }
    void sendZoomChanged();
    /// Makes the next curve the active one.
    void activateNextCurve();

private:
    /// What `copy` takes over.
    struct Settings {
        YBitSet flags;
        YBitSet options;
        YRange x;
        YRange y;
        QString xLabel = "x";
        QString yLabel = "y";
        /// Only carried through archives.
        QString spareText;
        double xIntercept = 0.0;
        double yIntercept = 0.0;
        double markerX = noValue;
        double markerO = noValue;
        double trigger = 0.0;
        int legendMode = LegendOnLeft;
        int offsetLocation = OffsetOnLeft;
        int operationMode = 0;
        int maximumCurves = maxCurves;
        int minimumCurves = 0;
        int manualDigits = 3;
        bool manualPrecision = false;
        bool active = false;
        bool xAxisShown = false;
        bool offsetEnabled = false;
        bool toolTipEnabled = false;
        bool crossHairEnabled = false;
        bool measuring = false;
    };

    /// How far each limit moves inwards, as a share of the span.
    static constexpr double zoomInShare = 0.25;

    void refreshReadouts();
    void sendOwnCommand(int command);
    void zoomStep(Tracker axes, double share);
    void zoomX(double low, double high);
    void zoomY(double low, double high);
    void moveCrossHair(QPoint point);
    bool runCommand(int command);
    bool runCharacter(int character);
    void onCurveAction(YCurve& curve, const YEvent& event);
    void onOffsetChanged(const YSpinControl& control);
    void drawVerticalLine(YGraphics& g, double x) const;
    void drawHorizontalLine(YGraphics& g, double y) const;
    void drawInverted(YGraphics& g, const std::function<void(YGraphics&)>& draw) const;
    void drawBand(YGraphics& g) const;
    QString getReadout(double value, const YRange& range, bool isX) const;

    Settings m_settings;
    int m_activeCurveIndex = -1;
    YRect m_margins;
    YRect m_plot;
    QSize m_minimumTickSpacing{1, 1};
    ZoomHistory m_zoomHistory;
    Tracker m_tracker = Tracker::None;
    /// From the press to the pointer, so not normalised.
    YRect m_band;
    std::optional<QPoint> m_crossHair;
};

} // namespace zek
