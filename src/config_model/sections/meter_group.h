// A named set of meters that the recorder shows together.
#pragma once

#include "config_model/fields/meter_reference.h"
#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"
#include "config_model/rules/settings_version.h"

namespace zek::voran {

class CMeterGroup : public CFiler {
public:
    static constexpr int slotCount = 45;
    /// Only these first slots have keys.
    static constexpr int filedSlotCount = 36;
    /// The group that is added to the file to list the meters of the PMU phasors.
    static constexpr char pmuName[] = "PMU";

    static constexpr int maxGroupsAt(int version) { return version < settings_version::withTrend ? 8 : 10; }

    static const CFilerSection& section();
    int GetClass() const override { return MeterGroupClass; }
    CVoranCfg* GetParent() const;

    /// The last group, named "PMU", of a configuration that has PMU phasors.
    bool isPmuGroup() const;

    QString name;
    std::array<CrefMeter, slotCount> meters;
    // Both are set when the configuration is written.
    int number = -1;
    int count = 0;
};

} // namespace zek::voran
