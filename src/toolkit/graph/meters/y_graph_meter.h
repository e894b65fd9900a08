// The panel beside a plot that shows readings taken at or between the two markers.
#pragma once

#include "toolkit/components/widgets/y_panel.h"

namespace zek {

class YCurve;

class YGraphMeter : public YPanel {
    Y_OBJECT(YGraphMeter, YPanel)

public:
    /// Called by the graph, while both markers show, whenever they, the curves or their scales change.
    virtual void processData(const YVector<YCurve>& /*curves*/, double /*markerX*/, double /*markerO*/) {}
};

} // namespace zek
