// A time graph above the spectrum of its marker window, shown as bars, in a meter and in a table.
#pragma once

#include "toolkit/analysis/y_analysis_frame.h"

namespace zek {

class YFreqGraph;
class YGraphMeter;
class YLabel;
class YTableExt;

/// The transform gives one record for each curve, with magnitudes in trace 0 and degrees in trace 1; its sample r goes
/// to row r of the table. The curves that it is handed are the frequency graph's copies of those in the time graph.
class YHarmonicFrame : public YAnalysisFrame {
    Y_OBJECT(YHarmonicFrame, YAnalysisFrame)

public:
    static constexpr int defaultTableRows = 101;

    explicit YHarmonicFrame(int maximumCurves = defaultMaximumCurves, int tableRows = defaultTableRows)
        : YAnalysisFrame(maximumCurves), m_tableRows(tableRows)
    {
    }

    void create() override;

    /// Both throw `YException` when the panel that holds them is missing.
    YFreqGraph* getFrequencyGraph() const;
    YTableExt* getTable() const;
    /// That of the order, then of magnitude and phase for each curve.
    YVector<YLabel> getTableColumnTitles() const;

    /// Replaces and deletes the meter beside the frequency graph; null installs a plain one.
    void setMeter(std::unique_ptr<YGraphMeter> meter);
    YGraphMeter* getMeter() const;

    void setFrequencyGraphTitle(const QString& text);
    QString getFrequencyGraphTitle() const;
    void setMagnitudePlot(bool on);
    bool isMagnitudePlot() const;
    void setPhasePlot(bool on);
    bool isPhasePlot() const;

    /// Runs the analysis now.
    void updateHarmonicFrame() { analyse(); }

    bool canContain(const YComponent& /*component*/) const override { return false; }
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    void showResults() override;

private:
    void updateFreqComponent();
    void updateHarmonicLabels();
    void redrawTable();
    void fillColumn(int column, const YCurve* curve, const YRecord* result);
    QString magnitudeText(double magnitude) const;
    bool handleSpectrumAction(const YEvent& event);

    /// Counts only in `create`.
    int m_tableRows;
    /// Only carried through copies and archives.
    int m_reserved = 0;
};

} // namespace zek
