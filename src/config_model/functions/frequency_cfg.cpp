#include "config_model/functions/frequency_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

CFrequencyCfg::CFrequencyCfg(cVoranDspCfg* group) : FunctionOf(type_mask::frequency)
{
    CPhasor::SetParent_Element_Flags(group, nullptr, type_mask::frequency);
    SetChannelNumber(0);
}

const cVoranSection& CFrequencyCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("FREQUENCY", classNumber, OpeningKeys::None);
        section.LoadCfgType(&CFrequencyCfg::rocInterval, "ROC_INT").LoadCfgType(&CFrequencyCfg::input, "IN_INDEX");
        section.loadLevelDetectors("", &CFrequencyCfg::levels)
            .LoadMeterDefinition("", type_mask::frequency)
            .loadLevelStates("", type_mask::frequency, &CFrequencyCfg::levels);
        return section;
    }();
    return schema;
}

} // namespace zek::voran
