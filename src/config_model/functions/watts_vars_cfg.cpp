#include "config_model/functions/watts_vars_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

namespace {

struct Quantity {
    LevelDetectors CWattsVarsCfg::*levels;
    const char* keyPrefix;
    const char* keyTail;
    const char* statePrefix;
};

constexpr Quantity quantities[] = {
    {&CWattsVarsCfg::watts1, "W_", "1", "P1"},
    {&CWattsVarsCfg::watts2, "W_", "2", "P2"},
    {&CWattsVarsCfg::vars, "VARS_", "", "Q"},
};

} // namespace

CWattsVarsCfg::CWattsVarsCfg(cVoranDspCfg* group, CElementName* element) : CWattsVarsCfg()
{
    CPhasor::SetParent_Element_Flags(group, element, GetPhaseFlags());
}

const cVoranSection& CWattsVarsCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("WATTS/VARS", classNumber, OpeningKeys::ElementAndDescription);
        section.LoadCfgType(&CWattsVarsCfg::voltage, "V_INDEX")
            .LoadCfgType(&CWattsVarsCfg::current, "I_INDEX")
            .LoadCfgType(&CWattsVarsCfg::oldRocInterval, "ROC_INT", ReadOnly)
            .LoadCfgType(&CWattsVarsCfg::watts1RocInterval, "WATTS1ROC_INT")
            .LoadCfgType(&CWattsVarsCfg::watts2RocInterval, "WATTS2ROC_INT")
            .LoadCfgType(&CWattsVarsCfg::varsRocInterval, "VARSROC_INT");
        for (const auto& [levels, keyPrefix, keyTail, statePrefix] : quantities) {
            const QString prefix = keyPrefix;
            section.loadDetector(prefix + "H_MAG", keyTail, levels, &LevelDetectors::high)
                .loadDetector(prefix + "L_MAG", keyTail, levels, &LevelDetectors::low)
                .loadDetector(prefix + "P_ROC", keyTail, levels, &LevelDetectors::rising)
                .loadDetector(prefix + "N_ROC", keyTail, levels, &LevelDetectors::falling)
                .loadLevelStates(statePrefix, type_mask::wattsVars, levels);
        }
        for (const char* name : {"Watts", "Vars", "VA"})
            section.LoadMeterDefinition(name, type_mask::wattsVars);
        return section;
    }();
    return schema;
}

std::optional<cScale> CWattsVarsCfg::GetpScale() const
{
    const std::optional<cScale> volts = voltage.scale();
    const std::optional<cScale> amps = current.scale();
    return volts && amps ? std::optional(powerScale(*volts, *amps)) : std::nullopt;
}

double CWattsVarsCfg::GetMaxMeasuredLevel(bool primary) const
{
    if (!voltage.function || !current.function)
        return 0;

    const int phases = voltage.function->functionClass() == SequenceClass ? 3 : 1;
    const double level =
        phases * voltage.function->GetMaxMeasuredLevel(false) * current.function->GetMaxMeasuredLevel(false);
    return primary ? toPrimary(level) : level;
}

void CWattsVarsCfg::completeLoading()
{
    if (oldRocInterval != 0)
        watts1RocInterval = watts2RocInterval = varsRocInterval = oldRocInterval;
}

} // namespace zek::voran
