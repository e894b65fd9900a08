#include "config_model/sections/limits_cfg.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& CVoranLimitsCfg::section()
{
    static const CFilerSection schema = CFilerSection("LIMITS", LimitsClass)
                                            .LoadCfgType(&CVoranLimitsCfg::inputChatterWindow, "EI_CHATTER_WINDOW")
                                            .LoadCfgType(&CVoranLimitsCfg::inputChatterCount, "EI_CHATTER_TIME")
                                            .LoadCfgType(&CVoranLimitsCfg::detectorChatterWindow, "DET_CHATTER_WINDOW")
                                            .LoadCfgType(&CVoranLimitsCfg::detectorChatterCount, "DET_CHATTER_TIME")
                                            .LoadCfgType(&CVoranLimitsCfg::recordAlarm, "REC_ALARM", FromVersion6);
    return schema;
}

} // namespace zek::voran
