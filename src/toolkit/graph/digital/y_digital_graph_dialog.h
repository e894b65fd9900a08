// The properties of a digital graph.
#pragma once

#include "toolkit/graph/dialogs/y_graph_dialog.h"

namespace zek {

class YGraphPanelDigital;

class YDigitalGraphDialog : public YGraphDialog {
public:
    enum ItemId {
        InvertColorsId = 3001,
        AutoColorsId = 3002,
        ThickThinLinesId = 3003,
        GridId = 3004,
        MarkersId = 3005,
        XInterceptLineId = 3006,
        OffsetControlId = 3011,
        BandsId = 3012,
        CrossHairId = 3013,
    };
    static constexpr AxisIds xAxisIds{.units = 5002, .minimum = 5004, .maximum = 5006, .intercept = 5008};

    YDigitalGraphDialog(YGraphPanelDigital& graph, QWidget* parent);
};

} // namespace zek
