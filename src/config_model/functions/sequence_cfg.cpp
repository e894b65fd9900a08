#include "config_model/functions/sequence_cfg.h"

#include "config_model/functions/base/voran_section.h"

#include <algorithm>

namespace zek::voran {

CSequenceCfg::CSequenceCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CSequenceCfg::SetParent_Element_Flags(group, element, flags);
}

const cVoranSection& CSequenceCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("SEQUENCE", classNumber, OpeningKeys::All);
        section.LoadCfgType(&CSequenceCfg::unit, "UNIT")
            .LoadCfgType(&CSequenceCfg::rocInterval, "ROC_INT")
            .LoadCfgType(MemberPath(&CSequenceCfg::phases, 0), "PH_A_INDEX")
            .LoadCfgType(MemberPath(&CSequenceCfg::phases, 1), "PH_B_INDEX")
            .LoadCfgType(MemberPath(&CSequenceCfg::phases, 2), "PH_C_INDEX");
        section.loadLevelDetectors("PSEQ_", &CSequenceCfg::positive)
            .loadDetector("NSEQ_H_MAG", "", &CSequenceCfg::negativeHigh)
            .loadDetector("ZSEQ_H_MAG", "", &CSequenceCfg::zeroHigh);

        constexpr TypeFlags mask = type_mask::sequence;
        for (const char* name : {"1Mag", "2Mag", "0Mag"})
            section.LoadMeterDefinition(name, mask);
        section.loadLevelStates("1", mask, &CSequenceCfg::positive)
            .LoadStateDefinition("2HiLev", mask, MemberPath(&CSequenceCfg::negativeHigh, &Detector::action))
            .LoadStateDefinition("0HiLev", mask, MemberPath(&CSequenceCfg::zeroHigh, &Detector::action));
        return section;
    }();
    return schema;
}

void CSequenceCfg::SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CPhasor::SetParent_Element_Flags(group, element, flags);
    InitializeInputMasks();
}

bool CSequenceCfg::AreInputsDefined() const
{
    return std::ranges::all_of(phases, &CrefPhasor::isValidChannel);
}

std::optional<cScale> CSequenceCfg::GetpScale() const
{
    return phases.front().scale();
}

QString CSequenceCfg::GetPriUnit() const
{
    return GetInputPhasor(0) ? GetInputPhasor(0)->GetPriUnit() : QString();
}

double CSequenceCfg::GetMaxMeasuredLevel(bool primary) const
{
    const double level = GetInputPhasor(0) ? GetInputPhasor(0)->GetMaxMeasuredLevel(false) : 0;
    return primary ? toPrimary(level) : level;
}

std::vector<FunctionReference*> CSequenceCfg::references()
{
    return {&phases[0], &phases[1], &phases[2]};
}

void CSequenceCfg::InitializeInputMasks()
{
    const TypeFlags mask = sourceMask(type_mask::voltageSequence, type_mask::currentSequence);
    for (CrefPhasor& phase : phases)
        phase.setTypesMask(mask);
}

CPhasor* CSequenceCfg::GetInputPhasor(int index) const
{
    return index >= 0 && index < phaseCount ? phases[index].function : nullptr;
}

} // namespace zek::voran
