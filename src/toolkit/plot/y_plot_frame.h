// A plot with its title, the controls of its time window and the bars and readouts of its two markers.
#pragma once

#include "toolkit/graph/frames/y_frame.h"
#include "toolkit/graph/panels/y_graph_host.h"
#include "toolkit/plot/y_plot_panel.h"

namespace zek {

class MarkerBar;
class YScrollbar;
class YSpinControl;
class YTask;

/// Children: "header", "Plot" and "footer". Fires "update" and "curve.added". Without a plot the operations do nothing
/// and answer null, false, 0 or NaN. Those that share their name with one of `YPlotPanel` are described there.
class YPlotFrame : public YFrame, public YGraphHost {
    Y_OBJECT(YPlotFrame, YFrame)

public:
    enum ControlId : int { TimeSliderId = 200, ApertureSpinId = 300 };

    /// In fractions of the Z extents.
    using Aperture = YGraphPanel::Aperture;
    struct MarkerPositions {
        double x;
        double o;
    };

    /// Takes a `YPlotType`.
    explicit YPlotFrame(int type = YPlotType::XY);
    ~YPlotFrame() override;

    void create() override;
    YPlotPanel* getPlot() const { return find<YPlotPanel>("Plot"); }

    // Appearance

    /// Changes the plot alone, names the type in the label "label_1" if the owner added one, and repaints.
    void setPlotType(int type);
    /// Changes the plot and the type that the frame keeps.
    void setType(int type);
    /// Kept for the frame's owner.
    void setShowCurveIcons(bool on) { m_settings.showCurveIcons = on; }
    bool isShowingCurveIcons() const { return m_settings.showCurveIcons; }
    /// The titles of the slider, the spin control and the window's start; they show at the next `updateTimeLabels`.
    void setTimeDomainControlLabel(const QString& text) { m_settings.sliderTitle = text; }
    const QString& getTimeDomainControlLabel() const { return m_settings.sliderTitle; }
    void setApertureControlLabel(const QString& text) { m_settings.spinTitle = text; }
    const QString& getApertureControlLabel() const { return m_settings.spinTitle; }
    void setAuxLabel2(const QString& text) { m_settings.positionTitle = text; }
    const QString& getAuxLabel2() const { return m_settings.positionTitle; }

    /// Each takes a `YGraphFlag`.
    bool getFlag(int flag) const;
    void setFlag(int flag, bool on) override;
    void toggleFlag(int flag) { setFlag(flag, !getFlag(flag)); }
    void enableManualPrecision(bool on);
    bool isManualPrecision() const;
    void setManualPrecision(int digits);
    int getManualPrecision() const;

    // Curves

    YCurveListPanel* getXAxisList() const { return askPlot(&YPlotPanel::getXAxisList); }
    YCurveListPanel* getYAxisList() const { return askPlot(&YPlotPanel::getYAxisList); }
    YCurveListPanel* getSecondaryXAxisList() const { return askPlot(&YPlotPanel::getSecondaryXAxisList); }
    YCurveListPanel* getSecondaryYAxisList() const { return askPlot(&YPlotPanel::getSecondaryYAxisList); }
    YVector<YCurve> getCurveList() const { return askPlot(&YPlotPanel::getCurveList); }
    YVector<YCurve> getXAxisCurveList() const { return askPlot(&YPlotPanel::getXAxisCurveList); }
    YVector<YCurve> getYAxisCurveList() const { return askPlot(&YPlotPanel::getYAxisCurveList); }
    YVector<YCurve> getSecondaryCurveList() const { return askPlot(&YPlotPanel::getSecondaryCurveList); }
    YVector<YCurve> getSecondaryXAxisCurveList() const { return askPlot(&YPlotPanel::getSecondaryXAxisCurveList); }
    YVector<YCurve> getSecondaryYAxisCurveList() const { return askPlot(&YPlotPanel::getSecondaryYAxisCurveList); }
    YCurve* getActiveXAxisCurve() const { return askPlot(&YPlotPanel::getActiveXAxisCurve); }
    YCurve* getActiveYAxisCurve() const { return askPlot(&YPlotPanel::getActiveYAxisCurve); }
    /// Each primary list holds half of them.
    void setMaximumCurves(int count);
    int getMaximumCurves() const;

    /// Each takes the curve over when the answer is true. Where no axis is named, the lists take turns.
    bool addCurve(YCurve* curve);
    bool addXCurve(YCurve* curve) { return addPrimary(getXAxisList(), curve); }
    bool addYCurve(YCurve* curve) { return addPrimary(getYAxisList(), curve); }
    bool addSecondaryCurve(YCurve* curve);
    bool addSecondaryXCurve(YCurve* curve) { return addSecondary(getSecondaryXAxisList(), curve); }
    bool addSecondaryYCurve(YCurve* curve) { return addSecondary(getSecondaryYAxisList(), curve); }

    /// Each adds a curve of values spread evenly from start to end, or 1 apart unless the end lies above the start.
    /// Null without values, or when the curve was refused.
    YCurve* insertCurve(const double* values, int count, double start, double end, const QString& name);
    YCurve* insertXCurve(const double* values, int count, double start, double end, const QString& name);
    YCurve* insertYCurve(const double* values, int count, double start, double end, const QString& name);
    YCurve* insertSecondaryCurve(const double* values, int count, double start, double end, const QString& name);
    YCurve* insertSecondaryXCurve(const double* values, int count, double start, double end, const QString& name);
    YCurve* insertSecondaryYCurve(const double* values, int count, double start, double end, const QString& name);

    /// Each cuts the first curve of exactly that name, or the one at that place, to the toolkit's clipboard.
    void removeCurve(const QString& name) { cut(getCurveList(), name); }
    void removeCurve(int index) { cut(getCurveList()[index]); }
    void removeXCurve(const QString& name) { cut(getXAxisCurveList(), name); }
    void removeXCurve(int index) { cut(getXAxisCurveList()[index]); }
    void removeYCurve(const QString& name) { cut(getYAxisCurveList(), name); }
    void removeYCurve(int index) { cut(getYAxisCurveList()[index]); }
    void removeSecondaryCurve(const QString& name) { cut(getSecondaryCurveList(), name); }
    void removeSecondaryCurve(int index) { cut(getSecondaryCurveList()[index]); }
    void removeSecondaryXCurve(const QString& name) { cut(getSecondaryXAxisCurveList(), name); }
    void removeSecondaryXCurve(int index) { cut(getSecondaryXAxisCurveList()[index]); }
    void removeSecondaryYCurve(const QString& name) { cut(getSecondaryYAxisCurveList(), name); }
    void removeSecondaryYCurve(int index) { cut(getSecondaryYAxisCurveList()[index]); }

    void drawCurveSegments(YGraphics& g, const YCurve& xCurve, const YCurve& yCurve, int from, int to, bool scatter,
                           bool secondary) const;

    // Extents and zoom

    Interval findXExtents() const { return askPlot(&YPlotPanel::findXExtents); }
    Interval findYExtents() const { return askPlot(&YPlotPanel::findYExtents); }
    Interval findZExtents() const { return askPlot(&YPlotPanel::findZExtents); }
    Interval findXBounds() const { return askPlot(&YPlotPanel::findXBounds); }
    Interval findYBounds() const { return askPlot(&YPlotPanel::findYBounds); }
    Interval findZBounds() const { return askPlot(&YPlotPanel::findZBounds); }
    Interval findSecondaryXExtents() const { return askPlot(&YPlotPanel::findSecondaryXExtents); }
    Interval findSecondaryYExtents() const { return askPlot(&YPlotPanel::findSecondaryYExtents); }
    Interval findSecondaryZExtents() const { return askPlot(&YPlotPanel::findSecondaryZExtents); }
    Interval findSecondaryXBounds() const { return askPlot(&YPlotPanel::findSecondaryXBounds); }
    Interval findSecondaryYBounds() const { return askPlot(&YPlotPanel::findSecondaryYBounds); }
    Interval findSecondaryZBounds() const { return askPlot(&YPlotPanel::findSecondaryZBounds); }

    void resetZoom();
    void resetZoomX() { resetPlot(&YPlotPanel::resetZoomX); }
    void resetZoomY() { resetPlot(&YPlotPanel::resetZoomY); }
    void resetZoomBoundedX() { resetPlot(&YPlotPanel::resetZoomBoundedX); }
    void resetZoomBoundedY() { resetPlot(&YPlotPanel::resetZoomBoundedY); }
    void resetZoomZ();

    // The time window and the markers, in fractions of the Z extents

    void setAperture(double start, double width);
    /// As the slider shows it.
    std::optional<Aperture> getAperture() const;

    /// Shows or hides both markers and their bars.
    void toggleMarkers();
    void setMarkerPositions(double x, double o);
    MarkerPositions getMarkerPositions() const { return {getMarkerXPosition(), getMarkerOPosition()}; }
    /// This one alone takes domain units.
    void setMarkerXPosition(double time);
    double getMarkerXPosition() const;
    void setMarkerOPosition(double fraction);
    double getMarkerOPosition() const;
    void setSecondaryMarkerSync(bool on);
    bool isSecondaryMarkerSync() const { return askPlot(&YPlotPanel::isSecondaryMarkerSync); }

    /// Fits both marker bars to the time window.
    void syncronizeMarkerBars();
    /// Copies the bars' positions into the plot.
    void syncronizeMarkers();
    /// Has that done, and the readouts updated, once the events at hand are done.
    void queueMarkerUpdate();
    void updateMarkerLabels();
    void updateTimeLabels(bool now = false);

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void doLayout() override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    /// What `copy` takes over.
    struct Settings {
        int type = YPlotType::XY;
        bool showCurveIcons = true;
        QString sliderTitle = "Time Domain";
        QString spinTitle = "Aperture:";
        QString positionTitle = "Position:";
    };

    template <typename Result>
    Result askPlot(Result (YPlotPanel::*question)() const) const
    {
        const YPlotPanel* plot = getPlot();
        return plot ? (plot->*question)() : Result{};
    }
    void resetPlot(bool (YPlotPanel::*reset)());

    YScrollbar* timeSlider() const;
    YSpinControl* apertureSpin() const;
    /// Takes a `MarkerBar::Type`.
    MarkerBar* markerBar(int type) const;
    QString readout(double value) const;

    bool addPrimary(YContainer* list, YCurve* curve);
    bool addSecondary(YContainer* list, YCurve* curve);
    YCurve* adopt(std::unique_ptr<YCurve> curve, bool (YPlotFrame::*addTo)(YCurve*));
    void cut(YCurve* curve);
    void cut(const YVector<YCurve>& curves, const QString& name);

    bool runDisplayCommand(int command);
    void handleAction(const YEvent& event);
    void updateMarkerLabel(int type, int flag, const QString& labelPath);
    void showAperture();
    void sliderMoved();
    void spinChanged();

    Settings m_settings;
    std::unique_ptr<YTask> m_markerTask;
};

} // namespace zek
