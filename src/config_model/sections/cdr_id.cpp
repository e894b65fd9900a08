#include "config_model/sections/cdr_id.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& CCDRId::section()
{
    static const CFilerSection schema =
        CFilerSection("CDR", CDRIdClass).LoadCfgType(&CCDRId::reportingRate, "REPORTING_RATE");
    return schema;
}

} // namespace zek::voran
