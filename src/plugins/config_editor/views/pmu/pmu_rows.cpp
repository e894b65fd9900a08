#include "plugins/config_editor/views/pmu/pmu_rows.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

struct Component {
    CPMU::InputType type;
    const char* voltage;
    const char* current;
};

constexpr std::array<Component, 3> components{{
    {CPMU::PositiveSequence, ":V1", ":I1"},
    {CPMU::NegativeSequence, ":V2", ":I2"},
    {CPMU::ZeroSequence, ":V0", ":I0"},
}};

constexpr TypeFlags currentTypes = type_mask::current | type_mask::currentSum | type_mask::currentSequence;
constexpr TypeFlags voltageTypes = type_mask::voltage | type_mask::voltageSum | type_mask::voltageSequence;

} // namespace

CPhasor* rowInput(const CVoranCfg& configuration, int inputIndex, int inputType)
{
    if (inputIndex < 0 || inputType < CPMU::AnalogInput || inputType > CPMU::Summation)
        return nullptr;
    return configuration.GetPMUPhasor(inputIndex, static_cast<CPMU::InputType>(inputType));
}

QString sequenceComponentLabel(const CPhasor& function, int inputType)
{
    for (const Component& component : components) {
        if (component.type == inputType)
            return function.GetTypeDescText() +
                   (function.hasType(type_mask::currentSequence) ? component.current : component.voltage);
    }
    return function.GetTypeDescText();
}

QString rowInputName(const CVoranCfg& configuration, int inputIndex, int inputType)
{
    const CPhasor* function = rowInput(configuration, inputIndex, inputType);
    if (!function)
        return {};
    const QString label = function->functionClass() == SequenceClass ? sequenceComponentLabel(*function, inputType)
                                                                     : function->GetTypeDescText();
    return function->GetElementName() + ':' + label;
}

int phasorInputType(const CPhasor& function, const QString& rowText)
{
    switch (function.functionClass()) {
    case AnalogInputClass:
        return CPMU::AnalogInput;
    case SummationClass:
        return CPMU::Summation;
    case SequenceClass:
        for (const Component& component : components) {
            if (rowText.endsWith(component.voltage) || rowText.endsWith(component.current))
                return component.type;
        }
        return -1;
    default:
        return -1;
    }
}

int phasorUnits(const CPhasor& function)
{
    if (function.hasType(currentTypes))
        return 1;
    if (function.hasType(voltageTypes))
        return 0;
    return -1;
}

PhasorScales phasorScales(const CPhasor* function)
{
    const std::optional<int> pdcScale = CVoranCfg::ComputePDCScale(function);
    const std::optional<float> scale = CVoranCfg::ComputeDSPScale(function);
    // A PDC scale of 0 would be divided by, so it counts as no scale.
    if (!pdcScale || *pdcScale == 0 || !scale)
        return {};
    return {*pdcScale, *scale};
}

QString phasorName(const QString& text)
{
    return text.left(phasorNameLength);
}

QStringList pmuRateChoices(int systemFrequency)
{
    if (systemFrequency == 60)
        return {"10", "12", "15", "20", "30", "60"};
    return {"10", "25", "50"};
}

bool assignPhasor(CPMU& row, const CPhasor& function, const QString& rowText)
{
    const int type = phasorInputType(function, rowText);
    if (type < 0 || function.GetChannelIndex() < 0)
        return false;
    row.inputIndex = function.GetChannelIndex();
    row.inputType = static_cast<CPMU::InputType>(type);
    row.units = phasorUnits(function);
    const PhasorScales scales = phasorScales(&function);
    row.pdcScale = scales.pdcScale;
    row.scale = scales.scale;
    return true;
}

} // namespace zek::cfgedit
