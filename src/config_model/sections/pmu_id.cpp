#include "config_model/sections/pmu_id.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& CPMUId::section()
{
    static const CFilerSection schema = CFilerSection("PMU", PMUIdClass)
                                            .LoadCfgType(&CPMUId::header, "HEADER")
                                            .LoadCfgType(&CPMUId::reportingRate, "REPORTING_RATE");
    return schema;
}

} // namespace zek::voran
