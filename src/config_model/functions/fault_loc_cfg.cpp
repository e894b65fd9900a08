#include "config_model/functions/fault_loc_cfg.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"

#include <algorithm>

namespace zek::voran {

namespace {

void declareInputs(cVoranSection& section, QChar quantity, cFaultLocCfg::Inputs cFaultLocCfg::*inputs)
{
    int index = 0;
    for (const QChar phase : {'A', 'B', 'C'}) {
        const QString stem = QString(quantity) + phase;
        section.LoadCfgType(MemberPath(inputs, index, &cFLInput::source), stem + "_INDEX")
            .LoadCfgType(MemberPath(inputs, index), stem + "_SEC_TO_PRI");
        ++index;
    }
}

bool areValidChannels(const cFaultLocCfg::Inputs& inputs)
{
    return std::ranges::all_of(inputs, &CrefPhasor::isValidChannel, &cFLInput::source);
}

} // namespace

std::optional<QString> cFLInput::ConvertOut(const CFiler&, int, int) const
{
    const std::optional<cScale> scale = source.scale();
    return scale ? scale->FormatRatio() : "1.0";
}

const cVoranSection& cFaultLocCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("FAULT_LOCATOR", classNumber, OpeningKeys::ElementAndDescription);
        section.LoadCfgType(&cFaultLocCfg::trigger, "TRIG_INDEX")
            .LoadCfgType(&cFaultLocCfg::triggerInverted, "TRIG_INVERT")
            .LoadCfgType(&cFaultLocCfg::r1, "R1")
            .LoadCfgType(&cFaultLocCfg::x1, "X1")
            .LoadCfgType(&cFaultLocCfg::r0, "R0")
            .LoadCfgType(&cFaultLocCfg::x0, "X0")
            .LoadCfgType(&cFaultLocCfg::length, "LENGTH")
            .LoadCfgType(&cFaultLocCfg::length, "DISTANCE", ReadOnly)
            .LoadCfgType(&cFaultLocCfg::oldTypeText, "TYPE", ReadOnly)
            .LoadCfgType(&cFaultLocCfg::trigger, "TRIGGER_INDEX", ReadOnly)
            .LoadCfgType(&cFaultLocCfg::triggerInverted, "TRIGGER_INVERT", ReadOnly)
            .LoadCfgType(&cFaultLocCfg::lengthUnit, "UNIT");
        declareInputs(section, 'V', &cFaultLocCfg::voltages);
        declareInputs(section, 'I', &cFaultLocCfg::currents);
        return section;
    }();
    return schema;
}

bool cFaultLocCfg::AreInputsDefined() const
{
    const bool admitsSums =
        configuration() && configuration()->identification.settingsVersion >= settings_version::withSummedLocatorInputs;
    return areValidChannels(voltages) && areValidChannels(currents) && (admitsSums || !hasSummedCurrent()) &&
           trigger.function && trigger.function->AreInputsDefined();
}

std::optional<cScale> cFaultLocCfg::GetpScale() const
{
    const std::optional<cScale> volts = voltages.front().source.scale();
    const std::optional<cScale> amps = currents.front().source.scale();
    if (!volts || !amps)
        return std::nullopt;

    cScale scale = impedanceScale(*volts, *amps);
    scale.priUnit = "Pri Ohms";
    return scale;
}

std::vector<FunctionReference*> cFaultLocCfg::references()
{
    std::vector<FunctionReference*> sources{&trigger};
    for (Inputs* inputs : {&voltages, &currents}) {
        for (cFLInput& input : *inputs)
            sources.push_back(&input.source);
    }
    return sources;
}

bool cFaultLocCfg::hasSummedCurrent() const
{
    return std::ranges::any_of(currents, [](const cFLInput& input) {
        return input.source.function && input.source.function->functionClass() == SummationClass;
    });
}

} // namespace zek::voran
