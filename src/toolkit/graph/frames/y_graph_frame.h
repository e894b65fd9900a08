// The time-graph frame: stacked graphs that are kept in step over one shared axis.
#pragma once

#include "toolkit/graph/data/interval.h"
#include "toolkit/graph/frames/y_graph_frame_base.h"
#include "toolkit/graph/panels/y_graph_host.h"

#include <optional>

namespace zek {

class YDataTransform;
class YGraphAxis;
class YGraphClient;
class YScrollPane;
class YTask;

/// The axis is the master of the X range, the display flags, the markers and the trigger; the frame copies them into
/// the graphs. Fires "update" when the readouts change, and "curve.added".
///
/// Children: "header", "client" and "footer", which holds "cn1" (the unit), "axis" and "cn3" (the marker readouts).
class YGraphFrame : public YGraphFrameBase, public YGraphStack {
    Y_OBJECT(YGraphFrame, YGraphFrameBase)

public:
    enum Mode : int { PlainMode, TimeOfDayMode };

    /// The visible part of the data, in fractions of its whole width.
    struct Aperture {
        double start = 0.0;
        double width = 1.0;
    };

    /// A `scrollable` frame scrolls its graphs vertically; with `overlay` an analog graph holds several curves.
    explicit YGraphFrame(bool scrollable = false, bool overlay = false);
    ~YGraphFrame() override;

    void create() override;

    /// Throws `YException` when there is no "footer.axis"; null when that is a container of another class.
    YGraphAxis* getAxis() const;

    void setOverlay(bool on) { m_overlay = on; }
    bool isOverlay() const override { return m_overlay; }
    /// Kept for the frame's owner; null installs a transform that computes nothing.
    void setEquation(std::unique_ptr<YDataTransform> equation);
    YDataTransform* getEquation() const { return m_equation.get(); }
    /// Takes a `Mode`; other values are ignored.
    void setMode(int mode);
    int getMode() const { return m_mode; }

    // Graphs

    YGraphPanel* getActiveGraph() const override;
    /// A graph that is not in the frame leaves none active.
    void setActiveGraph(YGraphPanel* graph);
    /// Also scrolls the graph into view.
    void focusGraph(YGraphPanel* graph) override;
    /// 1 to 64; 12 at first.
    void setMaximumGraphs(int count);
    int getMaximumGraphs() const;
    /// Each appends a graph, makes it the active one and returns it; null when the frame is full.
    YGraphPanel* addAnalogGraph() override;
    YGraphPanel* addDigitalGraph() override;
    YGraphPanel* addBarGraph() override;

    // Margins: from the frame's edges to the plots

    int getLeftMargin() const override { return m_leftMargin; }
    int getRightMargin() const override { return m_rightMargin; }
    /// The left margin is at least three unit sizes. These two do not lay out.
    void setLeftMargin(int margin);
    void setRightMargin(int margin);
    /// These two lay out, and ignore a margin that leaves no room for the plots.
    void setLeftMarginDyn(int margin);
    void setRightMarginDyn(int margin);
    void resizeMargins();

    // Readouts: the setters reach every graph, the getters ask the active one

    void enableManualPrecision(bool on);
    bool isManualPrecision() const;
    void setManualPrecision(int digits);
    int getManualPrecision() const;
    /// Both do nothing for false.
    void enableUserOperations(bool on);
    void enableDefaultOperations(bool on);
    void updateMarkerLabels();
    void updateOffsetControls();

    // Flags, markers and trigger

    bool getFlag(int bit) const override;
    void setFlag(int bit, bool on) override;
    void toggleGrids();
    void toggleTicks();
    void toggleGlyphs();
    void toggleXIntercept();
    void toggleYIntercept();
    /// A marker without a place is put at the start of the data.
    void toggleMarkers() override;
    void toggleTrigger();
    void toggleMarkerLockStep();
    bool isMarkerLock() const;

    /// NaN while the marker has no place.
    double getMarkerXPosition() const;
    double getMarkerOPosition() const;
    /// A position outside the data is ignored.
    void setMarkerXPosition(double x);
    void setMarkerOPosition(double x);
    /// These scroll the X marker, the O marker or the trigger to the middle.
    void focusMarkerX();
    void focusMarkerO();
    void focusMarkerT();

    /// Draws an inverting line through all graphs; a second call takes it away.
    void drawVertHair(double x);
    MarkerDrag getMarkerDrag() const override;
    /// Has the markers copied into the graphs, and the readouts updated, once the events at hand are done.
    void queueMarkerUpdate();

    // X range

    /// Of the data in all graphs.
    Interval findXExtents() const;
    Interval getXRange() const;
    bool setXRange(double low, double high);
    /// Changes the axis alone. False, and nothing for `getAperture`, without data.
    bool setAperture(double start, double width);
    std::optional<Aperture> getAperture() const;
    /// Moves the scroll bar as the user would, so that axis and graphs follow.
    void setPanControl(double start, double width);
    /// Pans by so many visible widths, within the data.
    void panDisplay(double step);
    void resetZoomX() override;

    void syncronizeFlags();
    void syncronizeMarkers();
    /// With a graph, the axis takes that graph's X range first.
    void syncronizeRanges(const YGraphPanel* leader = nullptr);
    /// The same for the scroll bar, the flags and all readouts too.
    void syncronizeGraphs(const YGraphPanel* leader = nullptr);

    YContainer* componentPasting(YComponent* component) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    void mouseWheel(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    /// Creates the graph, hands it the frame's settings and appends it; null when it was refused.
    YGraphPanel* adoptGraph(std::unique_ptr<YGraphPanel> graph);
    void dataAppended() override;

private:
    YGraphClient* graphClient() const;
    YScrollPane* scrollPane() const;
    void createFooterParts();
    void applyFooterMargins();
    bool leavesRoomForPlots(int left, int right) const;
    void setOperationMode(int mode);

    void showApertureOnScrollbar();
    void markersSwitched();
    void graphActed(YGraphPanel& graph, const YEvent& event);
    void graphAdded();
    void axisChanged();
    void panControlMoved(const YEvent& event);
    bool runEditingKey(const YEvent& event);
    bool runLetterKey(QChar letter);
    void deleteActiveGraph();

    std::unique_ptr<YTask> m_markerTask;
    int m_leftMargin;
    int m_rightMargin;
    int m_mode = PlainMode;
    bool m_scrollable;
    bool m_overlay;
    bool m_resetOnFirstCurve = true;
    int m_activeIndex = -1;
    std::unique_ptr<YDataTransform> m_equation;
};

} // namespace zek
