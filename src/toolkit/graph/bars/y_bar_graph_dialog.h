// The properties of a bar graph.
#pragma once

#include "toolkit/graph/dialogs/y_graph_dialog.h"

namespace zek {

class YBarGraphPanel;

class YBarGraphDialog : public YGraphDialog {
public:
    enum ItemId {
        OverlayId = 2005,
        OffsetId = 2006,
        StackId = 2007,
        ColumnsId = 2008,
        BarsId = 2009,
        FilledColumnsId = 2010,
        InvertColorsId = 3001,
        AutoColorsId = 3002,
        LegendId = 3003,
        MarkersId = 3005,
        GridId = 3006,
        YInterceptLineId = 3008,
        TicksId = 3009,
        XInterceptLineId = 3010,
        HatchId = 3011,
        OffsetControlId = 3012,
        OffsetLocationId = 3013,
        CrossHairId = 3014,
    };
    static constexpr AxisIds xAxisIds{.units = 5002, .minimum = 5004, .maximum = 5006, .intercept = 5008};
    static constexpr AxisIds yAxisIds{.units = 1006, .minimum = 1007, .maximum = 1008, .intercept = 1009};

    YBarGraphDialog(YBarGraphPanel& graph, QWidget* parent);

protected:
    void OnOK() override;

private:
    YBarGraphPanel& m_bars;
};

} // namespace zek
