// The X axis under the graphs of a frame, with the markers, the trigger and the scroll bar that pans.
#pragma once

#include "toolkit/components/core/y_container.h"
#include "toolkit/graph/data/y_range.h"
#include "toolkit/graph/graph_constants.h"
#include "toolkit/graph/panels/y_graph_host.h"

#include <optional>

namespace zek {

class YControl;
class YGraphFrame;
class YLabel;
class YScrollbar;

/// Holds what all graphs of the frame share, and reports changes with its own id or that of its scroll bar.
class YGraphAxis : public YContainer {
    Y_OBJECT(YGraphAxis, YContainer)

public:
    enum Command : int {
        SetMarkerX = 130,
        SetMarkerO = 140,
        ToggleLockStep = 150,
        PanControlId = 200,
        AxisId = 300,
    };
    enum class Marker { X, O };

    struct MarkerPositions {
        double x;
        double o;
    };
    /// The thumb of the scroll bar, in fractions of the data's width.
    struct Thumb {
        double position;
        double aperture;
    };

    explicit YGraphAxis(const QString& name = {});

    void create() override;

    // Switches. None of them repaints.

    /// The bits are the `YGraphFlag`s.
    void setFlag(int bit, bool on) { m_flags.set(bit, on); }
    bool getFlag(int bit) const { return m_flags.isSet(bit); }
    const YBitSet& getFlags() const { return m_flags; }
    void setMarkersEnabled(bool on);
    bool isMarkersEnabled() const { return isMarkerXEnabled() && isMarkerOEnabled(); }
    void setMarkerXEnabled(bool on) { setFlag(YGraphFlag::MarkerX, on); }
    bool isMarkerXEnabled() const { return getFlag(YGraphFlag::MarkerX); }
    void setMarkerOEnabled(bool on) { setFlag(YGraphFlag::MarkerO, on); }
    bool isMarkerOEnabled() const { return getFlag(YGraphFlag::MarkerO); }
    void setTriggerEnabled(bool on) { setFlag(YGraphFlag::Trigger, on); }
    bool isTriggerEnabled() const { return getFlag(YGraphFlag::Trigger); }

    void setMinorGrids(bool on) { m_minorGrids = on; }
    bool isMinorGrids() const { return m_minorGrids; }
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    void setDynAperture(bool on);
    bool isApertureDynamic() const;
    void setMouseDrag(bool on) { m_mouseDrag = on; }
    bool isMouseDrag() const { return m_mouseDrag; }
    const MarkerDrag& getMarkerDrag() const { return m_drag; }
    /// In lock step a dragged marker takes the other along, at the distance that they have now.
    void toggleMarkerLockStep();
    bool isMarkerLock() const { return m_lockStep; }
    /// A low-speed axis is labelled with dates and times, and shows at least five minutes.
    void setLowSpeed(bool on);
    bool isLowSpeed() const { return m_range.isTime(); }

    // Range and positions

    YRange& range() { return m_range; }
    const YRange& range() const { return m_range; }
    Interval getRange() const { return m_range.getLimits(); }
    /// Snaps the limits to a new grid. False when the range refuses them.
    bool setRange(double low, double high);

    /// NaN for a marker that has no place yet.
    MarkerPositions getMarkerPositions() const { return {m_markerX, m_markerO}; }
    double getTriggerPosition() const { return m_trigger; }
    /// These three ignore a position outside both the bounds of the range and the data; otherwise the frame follows.
    void setMarkerXPosition(double x) { moveTo(m_markerX, x); }
    void setMarkerOPosition(double x) { moveTo(m_markerO, x); }
    void setTriggerPosition(double x) { moveTo(m_trigger, x); }
    /// Puts the markers that have no place at x, and a trigger without one at 0.
    void placeMissingMarkers(double x);
    void placeMissingTrigger();
    /// Moves a marker by -9 to 10 hundredths of the visible width, not below the lower limit.
    void offsetMarker(Marker marker, int step);
    void focusMarkerX() { scrollTo(m_markerX); }
    void focusMarkerO() { scrollTo(m_markerO); }
    void focusMarkerT() { scrollTo(m_trigger); }

    YRect getPlotRectangle() const { return m_plot; }
    /// Where the mouse takes hold of a marker; empty while its glyph does not show.
    YRect markerRect(Marker marker) const;
    /// The distance from the left end of the scale; NaN counts as the lower limit.
    int toLogicalX(double x) const;
    /// Takes an x in the axis's own coordinates.
    double toRealX(int x) const;

    // Pan control

    /// Nothing without the control.
    std::optional<Thumb> getAperture() const;
    void updateScrollbar(double position, double aperture);
    /// The same, and the control reports the move.
    void setPanControl(double position, double aperture);

    // Labels

    QString toLabel(double value, int precision, double low, double high) const;
    QString toLabelFixed(double value, int precision, double low, double high) const;
    /// "Seconds", "Minutes" and so on.
    QString getUnitName() const;
    /// Write the unit, and the marker readouts, into the footer.
    void updateStatusLabels();
    void updateMarkerLabels();

    QString getTooltipText(QPoint point) const override;
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    bool properties(QWidget* parent) override;
    void mousePressed(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;
    void mouseWheel(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    YGraphFrame* frame() const;
    YScrollbar* scrollbar() const;
    /// The scroll bar's slider, or the bare slider of an axis from an old archive.
    YControl* panSlider() const;
    YVector<YLabel> footerLabels(const QString& containerName) const;
    QString readoutText(double value) const;

    double& positionOf(Marker marker) { return marker == Marker::X ? m_markerX : m_markerO; }
    void moveTo(double& position, double x);
    void showMarkersInFrame();
    void scrollTo(double x);
    bool runMarkerCommand(int command, int x);
    void dragMarkerTo(int x);
    void toggleHairs(YGraphFrame& graphs) const;

    void drawGrid(YGraphics& g) const;
    void drawEndLabels(YGraphics& g) const;
    void drawLabels(YGraphics& g, const std::vector<double>& ticks, double tickDistance) const;
    void drawMarkers(YGraphics& g) const;
    void drawArrows(YGraphics& g) const;
    /// Each is empty while its glyph does not show.
    YRect triggerRect() const;
    YRect glyphRect(double position, int shift) const;
    std::optional<Marker> markerAt(QPoint point) const;
    YRect leftArrowRect() const;
    YRect rightArrowRect() const;

    int m_version;
    YRect m_plot;
    YBitSet m_flags;
    YRange m_range;
    double m_markerX = noValue;
    double m_markerO = noValue;
    double m_trigger = 0.0;
    double m_lockDistance = 0.0;
    bool m_mouseDrag = false;
    bool m_minorGrids = false;
    bool m_snapToGrid = true;
    bool m_lockStep = false;
    std::optional<Marker> m_draggedMarker;
    MarkerDrag m_drag;
};

} // namespace zek
