#include "config_model/group/cg_misc.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& cCGMisc::section()
{
    static const CFilerSection schema = CFilerSection("CH_GRP", ChannelGroupClass)
                                            .LoadCfgType(&cCGMisc::number, headerIndex)
                                            .LoadCfgType(&cCGMisc::referenceIndex, "REF_ANA");
    return schema;
}

} // namespace zek::voran
