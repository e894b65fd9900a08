// The properties dialog of an analog graph.
#pragma once

#include "toolkit/graph/dialogs/y_graph_dialog.h"

namespace zek {

class YGraphPanelAnalog;

class AnalogGraphDialog : public YGraphDialog {
public:
    enum Control : int {
        YUnits = 1003,
        YMinimum,
        YMaximum,
        YIntercept,
        ManualScaling,
        InvertColors = 3001,
        AutoColors,
        LegendOnLeft,
        ShowMarkers = 3005,
        ShowGrid,
        ShowGlyphs,
        ShowYIntercept,
        ShowTicks,
        ShowXIntercept,
        ShowOffsetControl,
        OffsetControlOnLeft,
        ShowCrossHair,
        XUnits = 5002,
        XMinimum = 5004,
        XMaximum = 5006,
        XIntercept = 5008,
    };

    AnalogGraphDialog(YGraphPanelAnalog& graph, QWidget* parent);
};

} // namespace zek
