#include "config_model/group/pmu.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& CPMU::section()
{
    static const CFilerSection schema = CFilerSection("PHASOR", PMUClass)
                                            .LoadCfgType(&CPMU::number, headerIndex)
                                            .LoadCfgType(&CPMU::name, "NAME")
                                            .LoadCfgType(&CPMU::inputIndex, "INP_INDEX")
                                            .LoadCfgType(&CPMU::inputType, "INP_TYPE")
                                            .LoadCfgType(&CPMU::units, "UNITS")
                                            .LoadCfgType(&CPMU::scale, "SCALE")
                                            .LoadCfgType(&CPMU::pdcScale, "PDC_SCALE");
    return schema;
}

} // namespace zek::voran
