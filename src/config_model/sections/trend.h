// The extended trend: the meters that the recorder logs at a fixed interval.
#pragma once

#include "config_model/fields/trend_option.h"
#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class cTrend : public CFiler {
public:
    static constexpr int slotCount = 60;

    static const CFilerSection& section();
    int GetClass() const override { return TrendClass; }

    int interval = 1200;
    unsigned alarmContact = 0; ///< Edited through `cStorageAlarms`.
    int events = 1;
    int count = 0; ///< Set when the configuration is written.
    std::array<ceTrendOption, slotCount> meters;
};

} // namespace zek::voran
