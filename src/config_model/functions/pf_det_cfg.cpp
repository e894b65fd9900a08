#include "config_model/functions/pf_det_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

namespace {

void declareCondition(cVoranSection& section, const QString& name, Detector cPFDetCfg::*detector)
{
    const QString stem = name.toUpper();
    section.LoadCfgType(MemberPath(detector, &Detector::threshold), stem + "_THR")
        .LoadCfgType(MemberPath(detector, &Detector::delay), stem + "_DLY")
        .LoadCfgType(MemberPath(detector, &Detector::action), stem + "_A");
    section.LoadStateDefinition(name, type_mask::powerFactor, MemberPath(detector, &Detector::action));
}

} // namespace

cPFDetCfg::cPFDetCfg(cVoranDspCfg* group, CElementName* element) : cPFDetCfg()
{
    CPhasor::SetParent_Element_Flags(group, element, GetPhaseFlags());
}

const cVoranSection& cPFDetCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("PFDET", classNumber, OpeningKeys::ElementAndDescription);
        section.LoadCfgType(&cPFDetCfg::input, "INPUT").LoadCfgType(&cPFDetCfg::minimumVA, "MIN_VA");
        declareCondition(section, "Ind", &cPFDetCfg::inductive);
        declareCondition(section, "Cap", &cPFDetCfg::capacitive);
        section.LoadMeterDefinition("", type_mask::powerFactor);
        return section;
    }();
    return schema;
}

std::optional<cScale> cPFDetCfg::GetpScale() const
{
    return input.scale();
}

QString cPFDetCfg::GetPriUnit() const
{
    return input.function ? input.function->GetPriUnit() : QString();
}

} // namespace zek::voran
