// The limits that keep a chattering input or detector from filling the recorder.
#pragma once

#include "config_model/fields/seconds_delay.h"
#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class CVoranLimitsCfg : public CFiler {
public:
    static const CFilerSection& section();
    int GetClass() const override { return LimitsClass; }

    cfSecondsDelay inputChatterWindow{cfSecondsDelay::eighthCycles, 1};
    int inputChatterCount = 1;
    cfSecondsDelay detectorChatterWindow{cfSecondsDelay::halfCycles, 4};
    int detectorChatterCount = 1;
    unsigned recordAlarm = 0; ///< Edited through `cStorageAlarms`.
};

} // namespace zek::voran
