#include "config_model/functions/analog_cfg.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/module_table.h"
#include "config_model/rules/capacity_rules.h"

namespace zek::voran {

namespace {

// A new DC input maps the usual transducer range onto itself.
constexpr float transducerLow = 4;
constexpr float transducerHigh = 20;
constexpr float transducerFullScale = 25;

/// The phase error belongs to the module; only that of a foreign module comes from the file.
CFilerEntry phaseErrorEntry()
{
    CFilerEntry entry = CFilerEntry::bind(MemberPath(&CAnalogCfg::phaseErrorAsRead), "PHASE_ERR", FromVersion5);
    entry.write = [](const CFiler& object, int, int) {
        const auto& input = static_cast<const CAnalogCfg&>(object);
        return valueText(input.moduleType.isForeign() ? input.phaseErrorAsRead : input.moduleType.GetPhaseErr());
    };
    return entry;
}

void declareKeys(cVoranSection& section)
{
    const auto ofScale = [](auto member) { return MemberPath(&CAnalogCfg::scale, member); };

    section.LoadCfgType(&CAnalogCfg::moduleType, "INPUT_MODULE")
        .LoadCfgType(&CAnalogCfg::angleOffset, "ANGLE_OFFSET")
        .addEntry(phaseErrorEntry())
        .LoadCfgType(ofScale(&cScale::pri1), "PRI_1")
        .LoadCfgType(ofScale(&cScale::sec1), "SEC_1")
        .LoadCfgType(ofScale(&cScale::pri2), "PRI_2")
        .LoadCfgType(ofScale(&cScale::sec2), "SEC_2")
        .LoadCfgType(&CAnalogCfg::oldScaleText, "SCALE", ReadOnly)
        .LoadCfgType(ofScale(&cScale::priUnit), "PRI_UNIT")
        .LoadCfgType(ofScale(&cScale::secUnit), "SEC_UNIT", FromVersion5)
        .LoadCfgType(ofScale(&cScale::fullScale), "FULL_SCALE", FromVersion5)
        .LoadCfgType(&CAnalogCfg::rocInterval, "ROC_INT")
        .LoadCfgType(&CAnalogCfg::nominalValue, "NOM_VALUE", FromVersion4)
        .LoadCfgType(&CAnalogCfg::harmonicNumber, "S_HARM_NUM");
    section.loadLevelDetectors("", &CAnalogCfg::levels)
        .loadDetector("S_HARM", "", &CAnalogCfg::singleHarmonic)
        .loadDetector("THD", "", &CAnalogCfg::totalHarmonicDistortion)
        .LoadCfgType(&CAnalogCfg::sagThreshold, "SAG_T", FromVersion4)
        .LoadCfgType(&CAnalogCfg::sagAction, "SAG_A", FromVersion4)
        .LoadCfgType(&CAnalogCfg::swellThreshold, "SWELL_T", FromVersion4)
        .LoadCfgType(&CAnalogCfg::swellAction, "SWELL_A", FromVersion4);
}

void declareMetersAndStates(cVoranSection& section)
{
    using namespace type_mask;

    for (const char* name : {"Mag", "Ang", "THD", "Har"})
        section.LoadMeterDefinition(name, acAnalog);
    section.LoadMeterDefinition("", dc)
        .loadLevelStates("", analog, &CAnalogCfg::levels)
        .LoadStateDefinition("THD", acAnalog, MemberPath(&CAnalogCfg::totalHarmonicDistortion, &Detector::action))
        .LoadStateDefinition("Harm", acAnalog, MemberPath(&CAnalogCfg::singleHarmonic, &Detector::action))
        .LoadStateDefinition("Sag", voltage, MemberPath(&CAnalogCfg::sagAction))
        .LoadStateDefinition("Swell", voltage, MemberPath(&CAnalogCfg::swellAction));
}

} // namespace

CAnalogCfg::CAnalogCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CAnalogCfg::SetParent_Element_Flags(group, element, flags);
}

const cVoranSection& CAnalogCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("ANALOG_INPUT", classNumber, OpeningKeys::All);
        declareKeys(section);
        declareMetersAndStates(section);
        return section;
    }();
    return schema;
}

void CAnalogCfg::SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    CPhasor::SetParent_Element_Flags(group, element, flags);
    moduleType.Initialize();
    if (flags & type_mask::voltage)
        fitACModule(defaultVoltageModuleRow, 0.001, "kV");
    else if (flags & type_mask::current)
        fitACModule(defaultCurrentModuleRow, 1, "A");
    else if (flags & type_mask::dc)
        fitDCModule();
}

void CAnalogCfg::fitACModule(int row, double primaryPerSecondary, const QString& primaryUnit)
{
    moduleType.ReadResource(row);
    scale.sec1 = moduleType.GetNominalValue();
    scale.sec2 = -scale.sec1;
    // Worked out in double and rounded once: 69 V is 0.069 kV, where single precision gives 0.06900001.
    scale.pri1 = static_cast<float>(scale.sec1 * primaryPerSecondary);
    scale.pri2 = -scale.pri1;
    scale.priUnit = primaryUnit;
    scale.secUnit = moduleType.GetUnits();
    scale.fullScale = moduleType.GetMaxValue();
}

void CAnalogCfg::fitDCModule()
{
    static_assert(moduleTable[programmableDcModuleRow - 1].typeMask == programmableModuleMask);

    moduleType.ReadResource(programmableDcModuleRow);
    scale.pri1 = scale.sec1 = transducerLow;
    scale.pri2 = scale.sec2 = transducerHigh;
    scale.priUnit = scale.secUnit = "mA";
    scale.fullScale = transducerFullScale;
}

std::optional<cScale> CAnalogCfg::GetpScale() const
{
    return scale.IsValid() ? std::optional(scale) : std::nullopt;
}

double CAnalogCfg::GetMaxMeasuredLevel(bool primary) const
{
    if (!scale.IsValid() || !moduleType.IsValid())
        return 0;
    return primary ? toPrimary(scale.fullScale) : scale.fullScale;
}

TypeFlags CAnalogCfg::GetTypeMask(int version) const
{
    return CapacityRules::IsDCSupported(version) ? type_mask::analog : type_mask::acAnalog;
}

void CAnalogCfg::completeLoading()
{
    // Files below version 5 have no secondary unit or full scale. A foreign module tells neither, and
    // without them the input could not be saved again, so the type's default module stands in.
    cModuleType source = moduleType;
    if (source.isForeign() && hasType(type_mask::acAnalog))
        source.ReadResource(hasType(type_mask::voltage) ? defaultVoltageModuleRow : defaultCurrentModuleRow);

    if (source.IsValid() && !source.IsProgrammed()) {
        if (scale.secUnit.isEmpty())
            scale.secUnit = source.GetUnits();
        if (scale.fullScale == 0)
            scale.fullScale = source.GetMaxValue();
    }
    if (scale.priUnit.startsWith('K'))
        scale.priUnit[0] = 'k';
}

} // namespace zek::voran
