#include "config_model/functions/digital_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

CDigitalCfg::CDigitalCfg(cVoranDspCfg* group, CElementName* element, const QString& description) : CDigitalCfg()
{
    CPhasor::SetParent_Element_Flags(group, element, GetPhaseFlags());
    SetDescription(description);
}

const cVoranSection& CDigitalCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("DIGITAL_INPUT", classNumber, OpeningKeys::ElementAndDescription);
        section.LoadCfgType(&CDigitalCfg::m_description, "TYPE", ReadOnly)
            .LoadCfgType(&CDigitalCfg::delay, "DELAY")
            .LoadCfgType(&CDigitalCfg::activeText, "ACTIVE_STR")
            .LoadCfgType(&CDigitalCfg::inactiveText, "INACTIVE_STR")
            .LoadCfgType(&CDigitalCfg::activeAction, "ACTIVE_A")
            .LoadCfgType(&CDigitalCfg::inactiveAction, "INACTIVE_A")
            .LoadCfgType(&CDigitalCfg::extendedDelay, "EXT_DELAY");
        declareMeterAndState(section, type_mask::externalInput);
        return section;
    }();
    return schema;
}

} // namespace zek::voran
