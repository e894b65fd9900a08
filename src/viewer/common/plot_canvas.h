// The base of the canvases that hold one plot frame: its title, zoom, markers, time window, keys and copies.
#pragma once

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/plot/y_plot_frame.h"

namespace zek::sarvex {

class CSarvexDoc;

/// Everything but the constructor needs `create` to have run. The markers and the time window are in fractions of the
/// time that the curves span.
class PlotCanvas : public YCanvas {
    Y_OBJECT(PlotCanvas, YCanvas)

public:
    /// The document is borrowed and may be null.
    explicit PlotCanvas(CSarvexDoc* document = nullptr);
    ~PlotCanvas() override;

    /// Builds the frame with its footer labels, title and precision. A subclass then names the axes.
    void create() override;
    void doLayout() override;
    /// The page holds all that the screen shows, although it has another shape.
    void beginPrint() override;
    void endPrint() override;

    YPlotFrame* plotFrame() const { return find<YPlotFrame>("frame"); }
    YPlotPanel* GetPlot() const { return plotFrame()->getPlot(); }
    /// In the order X0, Y0, X1, Y1...
    YVector<YCurve> GetCurves() const { return plotFrame()->getCurveList(); }
    YVector<YCurve> GetXCurves() const { return plotFrame()->getXAxisCurveList(); }
    YVector<YCurve> GetYCurves() const { return plotFrame()->getYAxisCurveList(); }

    // Zoom

    /// Fits the ranges to the curves.
    virtual void ResetZoom();
    Interval GetXRange() const { return GetPlot()->getXRange(); }
    Interval GetYRange() const { return GetPlot()->getYRange(); }
    /// Shows at least these ranges; nothing happens unless both have a width.
    void SetZoomRanges(const Interval& x, const Interval& y);

    // Title

    void SetTitle(const QString& title);
    QString GetTitle() const { return plotFrame()->getTitle(); }
    /// Makes the title of these `ViewTitleField`s of the active record, and gives it.
    QString BuildTitleText(std::uint32_t items);
    /// Follows the title options that all views share.
    void refreshTitle();
    /// Lets the user change the frame's label "label_1", if it was given one.
    void EditTitleLabel();

    // Markers and time window

    void ToggleMarkers() { plotFrame()->toggleMarkers(); }
    bool MarkersOn() const { return GetPlot()->isMarkersEnabled(); }
    YPlotFrame::MarkerPositions GetMarkerPositions() const { return plotFrame()->getMarkerPositions(); }
    void SetMarkerPositions(double x, double o) { plotFrame()->setMarkerPositions(x, o); }
    void MoveXMarkerLeft() { stepMarkers(-markerStep, 0); }
    void MoveXMarkerRight() { stepMarkers(markerStep, 0); }
    void MoveOMarkerLeft() { stepMarkers(0, -markerStep); }
    void MoveOMarkerRight() { stepMarkers(0, markerStep); }

    YPlotFrame::Aperture GetAperture() const;
    void SetAperture(double width, double position);
    void MoveWindowLeft();
    void MoveWindowRight();
    void NarrowWindow();
    void WidenWindow();

    // Display

    virtual void ToggleLegends();
    bool LegendsOn() const { return plotFrame()->getFlag(YGraphFlag::Glyphs); }
    void SetReadoutPrecision(int digits);
    /// After the user has changed the phase colours.
    virtual void ApplyPhaseColours() {}

    // Copies and keys

    void CopyPicture();
    void SaveMetafile();
    void CopyTraceData() { GetPlot()->copyEntireData(); }
    /// Takes a `Qt::Key`.
    void OnKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    CSarvexDoc* document() const { return m_document; }
    /// Lays the frame out, at the end of the layout batch if there is one, and repaints it.
    void refreshFrame();

private:
    static constexpr double markerStep = 0.001;
    static constexpr double windowStep = 0.01;

    void stepMarkers(double xStep, double oStep);

    CSarvexDoc* m_document;
    /// The screen's, while a job is printed.
    YPlotPanel::ZoomRanges m_zoomRanges;
    double m_zoomSliderPosition = 1;
};

} // namespace zek::sarvex
