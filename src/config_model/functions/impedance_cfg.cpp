#include "config_model/functions/impedance_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

CImpedanceCfg::CImpedanceCfg(cVoranDspCfg* group, CElementName* element) : CImpedanceCfg()
{
    CPhasor::SetParent_Element_Flags(group, element, GetPhaseFlags());
}

const cVoranSection& CImpedanceCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("IMPEDANCE", classNumber, OpeningKeys::ElementAndDescription);
        section.LoadCfgType(&CImpedanceCfg::voltage, "V_INDEX")
            .LoadCfgType(&CImpedanceCfg::current, "I_INDEX")
            .LoadCfgType(&CImpedanceCfg::circleRadius, "CIRC_RAD")
            .LoadCfgType(&CImpedanceCfg::rocInterval, "ROC_INT")
            .LoadCfgType(&CImpedanceCfg::rocMinimum, "ROC_MIN")
            .LoadCfgType(&CImpedanceCfg::rocMaximum, "ROC_MAX")
            .LoadCfgType(&CImpedanceCfg::rocDelay, "ROC_D")
            .LoadCfgType(&CImpedanceCfg::rocAction, "ROC_A");
        section.LoadMeterDefinition("Mag", type_mask::impedance)
            .LoadMeterDefinition("Ang", type_mask::impedance)
            .LoadStateDefinition("ROC", type_mask::impedance, MemberPath(&CImpedanceCfg::rocAction));
        return section;
    }();
    return schema;
}

std::optional<cScale> CImpedanceCfg::GetpScale() const
{
    const std::optional<cScale> volts = voltage.scale();
    const std::optional<cScale> amps = current.scale();
    return volts && amps ? std::optional(impedanceScale(*volts, *amps)) : std::nullopt;
}

} // namespace zek::voran
