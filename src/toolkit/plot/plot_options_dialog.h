// The dialog "Plot Properties": how the traces are drawn, the time window, the markers and the display switches.
#pragma once

#include "toolkit/graph/dialogs/y_graph_dialog.h"

namespace zek {

class YPlotFrame;
class YPlotPanel;

class PlotOptionsDialog : public YGraphDialog {
public:
    enum Id : int {
        SnapToGridId = 200,
        PrimaryLineId = 1002,
        PrimaryScatterId = 1003,
        SecondaryLineId = 1004,
        SecondaryScatterId = 1005,
        PositionId = 2008,
        WidthId = 2009,
        InvertColorsId = 3001,
        AutoColorsId = 3002,
        GridId = 3004,
        GlyphsId = 3007,
        CrossHairId = 3008,
        TicksId = 3009,
        YInterceptId = 3010,
        XInterceptId = 3011,
        MarkersId = 3012,
        MarkerXId = 5005,
        MarkerOId = 5007,
    };

    PlotOptionsDialog(YPlotPanel& plot, QWidget* parent);

protected:
    void OnOK() override;

private:
    void addTraceStyle(const QString& title, int lineId, bool scatter);
    void addTimeFields();
    void addDisplaySwitches();
    void applyTimes();
    void snapRanges();

    YPlotPanel& m_plot;
    /// Null for a plot that stands alone.
    YPlotFrame* m_frame;
    NumberFields m_times{*this};
};

} // namespace zek
