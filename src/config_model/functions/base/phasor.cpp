#include "config_model/functions/base/phasor.h"

#include "config_model/functions/all_functions.h"
#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"

#include <stdexcept>

namespace zek::voran {

CPhasor::CPhasor(TypeFlags fixedType)
{
    m_type.entry = sTypesEntry::LookupType(fixedType);
}

CPhasor::CPhasor(const CPhasor& other) : CFiler()
{
    *this = other;
}

CPhasor& CPhasor::operator=(const CPhasor& other)
{
    CFiler::operator=(other);
    m_description = other.m_description;
    m_element = other.m_element;
    m_type = other.m_type;
    m_channel = other.m_channel;
    return *this;
}

CPhasor::~CPhasor()
{
    if (m_listedIn)
        m_listedIn->Remove(*this);
}

const cVoranSection& CPhasor::schema() const
{
    return schemaOf(functionClass());
}

const cVoranSection& CPhasor::schemaOf(eVoranCfgClass functionClass)
{
    switch (functionClass) {
    case AnalogInputClass:
        return CAnalogCfg::section();
    case ExternalInputClass:
        return CDigitalCfg::section();
    case SummationClass:
        return CSummationCfg::section();
    case SequenceClass:
        return CSequenceCfg::section();
    case ImpedanceClass:
        return CImpedanceCfg::section();
    case WattsVarsClass:
        return CWattsVarsCfg::section();
    case FrequencyClass:
        return CFrequencyCfg::section();
    case LogicClass:
        return cLogicCfg::section();
    case FaultLocatorClass:
        return cFaultLocCfg::section();
    case PowerFactorClass:
        return cPFDetCfg::section();
    default:
        throw std::invalid_argument("not a function class");
    }
}

cVoranSection CPhasor::startSection(const QString& name, eVoranCfgClass cfgClass, OpeningKeys keys)
{
    cVoranSection section(name, cfgClass);
    section.LoadCfgType(&CPhasor::m_channel, headerIndex);
    if (keys == OpeningKeys::None)
        return section;

    section.LoadCfgType(&CPhasor::m_element, "ELEMENT");
    if (keys == OpeningKeys::All)
        section.LoadCfgType(&CPhasor::m_type, "TYPE");
    section.LoadCfgType(&CPhasor::m_description, "DESC");
    return section;
}

void CPhasor::SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags)
{
    setOwner(group);
    SetElementName(element);
    m_meterItems.clear();
    if (group && flags != 0) {
        SetTypesEntry(sTypesEntry::LookupType(flags));
        UpdateType();
    }
}

cVoranDspCfg* CPhasor::GetParent() const
{
    return static_cast<cVoranDspCfg*>(owner());
}

const CVoranCfg* CPhasor::configuration() const
{
    return owner() ? GetParent()->GetParent() : nullptr;
}

TypeFlags CPhasor::GetFunctionPhaseFlags() const
{
    return CapacityRules::GetTypeMask(functionClass());
}

TypeFlags CPhasor::GetTypeMask(int /*version*/) const
{
    return CapacityRules::GetTypeMask(functionClass());
}

TypeFlags CPhasor::GetTypeMask() const
{
    return GetTypeMask(configuration() ? configuration()->identification.settingsVersion : settings_version::firstR3);
}

int CPhasor::GetDspFunctionCount() const
{
    return configuration() ? configuration()->FunctionsPerDsp(functionClass()) : 0;
}

int CPhasor::GetUserChannelNumber(int number) const
{
    return GetDspFunctionCount() * groupIndex() + number;
}

void CPhasor::SetUserChannelNumber(int userNumber)
{
    m_channel = userNumber - GetUserChannelNumber(0);
}

bool CPhasor::IsValidChannel(int number) const
{
    return number >= GetMinChannelNumber() && number <= GetMaxChannelNumber();
}

QString CPhasor::GetElementName() const
{
    return element() ? element()->GetName() : QString();
}

void CPhasor::UpdateType()
{
    if (element())
        element()->Add(*this);
    else if (m_listedIn)
        m_listedIn->Remove(*this);
}

unsigned CPhasor::GetTrendOptionMask(int meter) const
{
    return meter >= 0 && meter < std::ssize(m_meterItems) ? m_meterItems[meter].optionMask : 0;
}

TypeFlags CPhasor::sourceMask(TypeFlags voltageTypes, TypeFlags currentTypes) const
{
    if (!type())
        return type_mask::anySource;
    if (hasType(voltageTypes))
        return type_mask::voltageSource;
    return hasType(currentTypes) ? type_mask::currentSource : 0;
}

double CPhasor::toPrimary(double secondaryLevel) const
{
    const std::optional<cScale> scale = GetpScale();
    return scale ? secondaryLevel * scale->GetSecToPriScale() : 0;
}

int CPhasor::groupIndex() const
{
    return GetParent() ? GetParent()->GetDspIndex() : 0;
}

} // namespace zek::voran
