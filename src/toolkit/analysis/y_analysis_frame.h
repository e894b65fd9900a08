// What the harmonic and the phasor frame share: a time graph whose marker window is analysed whenever it moves.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek {

class YTask;

/// Children: "header", "client", which holds the graph frame "frame" above the results, and "footer". The analysis runs
/// as a `YTask`, so a run of changes costs one. Operations that share their name with one of `YGraphFrame` go to that.
/// The class has no part of its own in archives.
class YAnalysisFrame : public YPanel {
    Y_OBJECT(YAnalysisFrame, YPanel)

public:
    static constexpr int defaultMaximumCurves = 3;

    ~YAnalysisFrame() override;

    /// Throws `YException` when it is missing, and so does every operation that needs it.
    YGraphFrame* getGraphFrame() const;

    // The analysis

    /// Null installs an `NFFT`, which is also what a new frame has. It is neither copied nor stored.
    void setDataTransform(std::unique_ptr<YDataTransformExt> transform);
    YDataTransformExt* getDataTransform() const { return m_transform.get(); }
    /// Queues the analysis while both markers show, and once more when they have gone.
    void updateTransform();
    /// The X and the O marker's position at the last analysis, so not in order.
    void setRegionBounds(double start, double end) { m_region = {start, end}; }
    Interval getRegionBounds() const { return m_region; }
    /// One over the width of the last window that had one.
    void setBaseFrequency(double frequency) { m_baseFrequency = frequency; }
    double getBaseFrequency() const { return m_baseFrequency; }

    // Curves

    /// Takes the curve over when the answer is true; false when the graph is full.
    bool addCurve(YCurve* curve);
    YVector<YCurve> getCurveList() const;
    YCurve* getActiveCurve() const;
    /// The graph and the table keep the size that they had at `create`.
    void setMaximumCurves(int count) { m_maximumCurves = count; }
    int getMaximumCurves() const { return m_maximumCurves; }
    void toggleAutoColoring();
    bool isAutoColoring() const;

    // The time graph

    YGraphAxis* getAxis() const;
    void setGraphFrameTitle(const QString& text);
    QString getGraphFrameTitle() const;
    void toggleMarkers();
    void toggleMarkerLockStep();
    bool isMarkerLock() const;
    void setMarkerXPosition(double x);
    double getMarkerXPosition() const;
    void setMarkerOPosition(double x);
    double getMarkerOPosition() const;
    void setPanControl(double start, double width);
    bool setAperture(double start, double width);
    std::optional<YGraphFrame::Aperture> getAperture() const;
    virtual void enableManualPrecision(bool on);
    bool isManualPrecision() const;
    virtual void setManualPrecision(int digits);
    int getManualPrecision() const;

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void doLayout() override;
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;

protected:
    explicit YAnalysisFrame(int maximumCurves);

    /// Builds the three children, and gives the client, of whose 100 by 100 cells the graph takes the top 55 rows.
    YPanel* createParts(const QString& name, const QString& title);
    /// Reads the markers and runs `showResults`; not during a drag, unless calculating on drag is on.
    void analyse();
    void queueAnalysis();
    virtual void showResults() = 0;
    /// One record for each curve; none while a marker is off or the window has no width.
    RecordList transformWindow(const YVector<YCurve>& curves, bool inBins, bool perUnit);
    bool areMarkersShown() const;
    /// The region and the flag word, with which both subclasses open their part.
    void serializeRegion(Archive& archive);

private:
    class Task;

    Interval m_region{0.0, 0.0};
    int m_maximumCurves;
    double m_baseFrequency = 0.0;
    bool m_markersActive = false;
    /// The graph frame's title is the transform's remark.
    bool m_showsRemark = false;
    std::unique_ptr<YDataTransformExt> m_transform;
    std::unique_ptr<YTask> m_task;
};

} // namespace zek
