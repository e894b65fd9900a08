// The readout that an analog graph has by default: its trace's values at both markers, and their difference.
#pragma once

#include "toolkit/graph/meters/y_default_meter.h"

namespace zek::sarvex {

class CTimeLineMeter : public YDefaultMeter {
    Y_OBJECT(CTimeLineMeter, YDefaultMeter)

public:
    /// The value with its sign, a blank and the prefix that suits the range; a blank stands for no prefix.
    static QString FormatValue(double value, int precision, double yMin, double yMax);

    void create() override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;
};

} // namespace zek::sarvex
