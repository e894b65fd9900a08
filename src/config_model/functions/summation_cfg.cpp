#include "config_model/functions/summation_cfg.h"

#include "config_model/functions/analog_cfg.h"
#include "config_model/functions/base/voran_section.h"

#include <algorithm>
#include <cmath>

namespace zek::voran {

CSummationCfg::CSummationCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CSummationCfg::SetParent_Element_Flags(group, element, flags);
}

const cVoranSection& CSummationCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("SUMMATION", classNumber, OpeningKeys::All);
        section.LoadCfgType(&CSummationCfg::unit, "PRI_UNIT")
            .LoadCfgType(&CSummationCfg::rocInterval, "ROC_INT")
            .LoadCfgType(&CSummationCfg::primaryFactor, "PRI_FACTOR")
            .LoadCfgType(&CSummationCfg::secondaryFactor, "SEC_FACTOR");
        for (int index = 0; index < inputCount; ++index) {
            const QString stem = "INPUT" + QString::number(index + 1);
            const auto ofInput = [index](auto member) { return MemberPath(&CSummationCfg::inputs, index, member); };
            section.LoadCfgType(ofInput(&Input::scale), stem + "_SCALE")
                .LoadCfgType(ofInput(&Input::angleOffset), stem + "_AOFFSET", FromVersion4)
                .LoadCfgType(ofInput(&Input::source), stem + "_INDEX");
        }
        section.loadLevelDetectors("", &CSummationCfg::levels)
            .LoadMeterDefinition("Mag", type_mask::summation)
            .LoadMeterDefinition("Ang", type_mask::summation)
            .loadLevelStates("", type_mask::summation, &CSummationCfg::levels);
        return section;
    }();
    return schema;
}

void CSummationCfg::SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CPhasor::SetParent_Element_Flags(group, element, flags);
    InitializeInputMasks();
}

bool CSummationCfg::AreInputsDefined() const
{
    return std::ranges::any_of(inputs,
                               [](const Input& input) { return input.scale != 0 && input.source.isValidChannel(); });
}

std::optional<cScale> CSummationCfg::GetpScale() const
{
    return inputs.front().source.scale();
}

QString CSummationCfg::GetPriUnit() const
{
    return GetInputPhasor(0) ? GetInputPhasor(0)->GetPriUnit() : QString();
}

double CSummationCfg::GetMaxMeasuredLevel(bool primary) const
{
    double level = 0;
    for (const Input& input : inputs) {
        if (input.source.function)
            level += input.source.function->GetMaxMeasuredLevel(false) * std::abs(input.scale);
    }
    return primary && GetInputPhasor(0) ? toPrimary(level) : level;
}

std::vector<FunctionReference*> CSummationCfg::references()
{
    return {&inputs[0].source, &inputs[1].source, &inputs[2].source};
}

void CSummationCfg::InitializeInputMasks()
{
    const TypeFlags mask = sourceMask(type_mask::voltageSum, type_mask::currentSum);
    for (Input& input : inputs)
        input.source.setTypesMask(mask);
}

CPhasor* CSummationCfg::GetInputPhasor(int index) const
{
    return index >= 0 && index < inputCount ? inputs[index].source.function : nullptr;
}

void CSummationCfg::updateFactors()
{
    primaryFactor = secondaryFactor = 1;
    if (const auto* analog = dynamic_cast<const CAnalogCfg*>(GetInputPhasor(0))) {
        primaryFactor = analog->scale.pri1;
        secondaryFactor = analog->scale.sec1;
    } else if (const auto* summation = dynamic_cast<const CSummationCfg*>(GetInputPhasor(0))) {
        primaryFactor = summation->primaryFactor;
        secondaryFactor = summation->secondaryFactor;
    }
}

} // namespace zek::voran
