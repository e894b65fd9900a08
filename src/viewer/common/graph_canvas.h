// What the canvases that draw record channels against time have in common.
#pragma once

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/graph/data/interval.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "viewer/common/traces.h"
#include "viewer/shell/traces/trace_canvas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zek::sarvex {

class CSarvexDoc;

/// Holds one frame, which fills it: a graph frame, or a larger frame with a graph frame inside. Every operation works
/// on that graph frame, its active graph or that graph's active trace, and does nothing when the one it needs is
/// missing.
class GraphCanvas : public YCanvas, public TriggerMarkerCanvas {
    Y_OBJECT(GraphCanvas, YCanvas)

public:
    struct Markers {
        double x = noValue;
        double o = noValue;
    };

    explicit GraphCanvas(CSarvexDoc* document = nullptr);
    ~GraphCanvas() override;

    /// The child "frame", unless a subclass keeps it deeper.
    virtual YGraphFrame* graphFrame() const;
    YGraphAxis* axis() const;

    // Graphs and traces

    /// Top first.
    YVector<YGraphPanel> GetGraphList() const;
    int GetGraphCount() const { return GetGraphList().size(); }
    YGraphPanel* GetActiveGraph() const;
    YCurve* GetActiveTrace() const;
    /// Of the active trace.
    CBrevet* GetActiveRecord() const;
    /// Of the active trace's record; 60 when there is none, or when it gives none.
    /// In hertz, with its fraction; 60 when the active record gives none.
    double GetSystemFrequency() const;

    /// A trace of the channel, in the present units and its phase's colour, that is on no graph yet. Null for a
    /// descriptor without a record.
    virtual std::unique_ptr<CChannel> CreateTrace(const CChannelRecInfo& channel);
    /// Puts the trace on the active graph and gives it back; null when `acceptsTrace` or the graph refused it.
    CChannel* PlaceTrace(std::unique_ptr<CChannel> trace);
    CChannel* AddTrace(std::unique_ptr<CChannel> trace) { return trace ? PlaceTrace(std::move(trace)) : nullptr; }
    /// Places it on the graph under a point of the canvas; anywhere else it is discarded.
    virtual CChannel* dropTrace(std::unique_ptr<CChannel> trace, QPoint point);
    void DeleteActiveTrace();
    void ClearActiveGraph();
    void CopyTrace();
    void PasteTrace();
    void EditTraceColour();
    /// An offset that is not finite counts as 0.
    static void SetTraceXOffset(YCurve& trace, double offset);
    /// Focuses the active graph and gives the record's own description of the active trace's channel.
    QString GetActiveChannelInfoId();

    // Units, colours and precision

    /// For traces made from now on; the next two change those that are shown, too.
    void SetUnitMode(UnitMode mode) { m_unitMode = mode; }
    UnitMode GetUnitMode() const { return m_unitMode; }
    void UsePrimaryUnits() { useUnits(UnitMode::Primary); }
    void UseAlternativeUnits() { useUnits(UnitMode::Alternative); }
    void RefreshTraceColours();
    virtual void SetPrecision(int digits);
    void UpdateAllMarkerLabels();

    // Ranges and display

    Interval GetXRange() const;
    void SetXRange(double low, double high);
    /// Of all traces.
    Interval GetXExtents() const;
    /// Nothing without data.
    std::optional<YGraphFrame::Aperture> GetAperture() const;
    void PanLeft();
    void PanRight();
    void ZoomInX();
    void ZoomOutX();
    void ZoomInY();
    void ZoomOutY();
    void UndoZoom();
    void ResetZoom();
    /// `range` holds only while it is `manual`; otherwise the graph follows its data.
    void SetGraphYRange(int index, Interval range, double referenceLine, bool manual);
    void EditVerticalScale();

    /// Takes a `YGraphFlag`.
    bool isShown(int flag) const;
    void ToggleGrid();
    void ToggleTicks();
    void ToggleGlyphs();
    /// For the analog graphs that there are, and for those made later.
    void showCrossHair(bool on);
    void SetCrossHairDefault(bool on) { m_crossHairDefault = on; }

    void DecreaseLeftMargin();
    void IncreaseLeftMargin();
    int GetLeftMargin() const;
    void SetLeftMargin(int margin);

    // Markers and trigger

    virtual void ToggleMarkers();
    bool AreMarkersShown() const;
    Markers GetMarkerPositions() const;
    /// A position outside the data is ignored.
    void SetMarkerXPosition(double x);
    void SetMarkerOPosition(double x);
    /// Both markers go to the value of the axis under a point of the canvas.
    void PlaceMarkersAt(QPoint point);
    void MoveMarkerXLeft();
    void MoveMarkerXRight();
    void MoveMarkerOLeft();
    void MoveMarkerORight();
    bool IsMarkerLock() const;
    void ToggleMarkerLock();

    void ShowTriggerMarker(bool on);
    bool IsTriggerEnabled() const override;
    void activateTrace(CChannel& trace) override;
    /// Puts a trigger marker that is shown where the active trace has its trigger.
    void UpdateTriggerMarker() override;

    // Titles and copies

    /// The graph frame's header, unless a subclass has another.
    virtual void SetFrameTitle(const QString& title);
    virtual QString GetFrameTitle() const;
    void EditFrameTitle();
    /// Makes the frame title of these items of the document's active record, and gives it.
    QString BuildViewTitle(std::uint32_t items);
    /// Built or typed, as the title options say.
    void refreshViewTitle();
    /// Fills the information box of every analog graph as the title options say.
    void RefreshGraphInfo();

    void CopyPicture();
    void ExportPicture();
    void CopyGraphData();

    /// Takes a `Qt::Key`.
    virtual void HandleKey(int key, Qt::KeyboardModifiers modifiers);

    /// While a view is built, added traces leave the titles alone: the builder refreshes them once, at its end.
    void setBuilding(bool building) { m_building = building; }

    void doLayout() override;
    bool onCommand(YEvent& event) override;

protected:
    /// Tells the user why not, when the answer is false. By default the graph must be of the trace's kind.
    virtual bool acceptsTrace(const YGraphPanel& graph, const CChannel& trace) const;
    /// Runs when traces have come or gone, or have changed their units or colours.
    virtual void tracesChanged() {}
    /// The component that fills the canvas.
    YComponent* outerFrame() const { return getComponent(0); }
    /// Gives the active graph, or null.
    YGraphPanel* focusActiveGraph();
    void applyCrossHairDefault(YGraphPanel& graph) const;
    /// The axis shows dates and times of day, not seconds from the trigger.
    bool hasCalendarAxis() const;
    /// Lays the frame out and has it painted again.
    void refreshFrame();

private:
    void useUnits(UnitMode mode);
    /// Follows a change of units by that ratio, common to the graph's traces; without one the graph scales itself.
    void rescaleManualRange(YGraphPanel& graph, std::optional<double> ratio);
    void traceAdded();
    /// `title` is the frame's from before, as a frame that loses its last trace takes another.
    void traceRemovedFrom(YGraphPanel& graph, const QString& title);
    void coverTracesWithAxis();
    void sendKeyToAxis(int key);
    void pan(double step);
    void onActiveGraph(void (YGraphPanel::*operation)());
    ZEKRecord& addProducer(const CChannelRecInfo& channel);
    void handleArrowKey(bool forward, Qt::KeyboardModifiers modifiers);

    CSarvexDoc* m_document;
    /// Of every trace made here, whatever has become of the trace.
    std::vector<std::unique_ptr<ZEKRecord>> m_producers;
    UnitMode m_unitMode = UnitMode::Primary;
    bool m_crossHairDefault = false;
    bool m_building = false;
};

} // namespace zek::sarvex
