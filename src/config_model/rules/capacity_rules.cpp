#include "config_model/rules/capacity_rules.h"

#include "config_model/rules/settings_version.h"

#include <algorithm>
#include <map>

namespace zek::voran {

namespace {

/// One value for each of the generations 1 to 4.
using ByGeneration = std::array<int, 4>;
using ClassValues = std::map<eVoranCfgClass, ByGeneration>;

constexpr ByGeneration always(int value)
{
    return {value, value, value, value};
}

constexpr ByGeneration r2AndR3(int r2, int r3)
{
    return {r2, r2, r3, r3};
}

const ClassValues NumFunctionsByClass_Gen{
    {AnalogInputClass, {18, 18, 18, 36}}, {ExternalInputClass, {32, 32, 32, 64}},
    {SummationClass, r2AndR3(15, 30)},    {SequenceClass, r2AndR3(6, 12)},
    {ImpedanceClass, r2AndR3(9, 18)},     {WattsVarsClass, r2AndR3(9, 18)},
    {IdentificationClass, always(1)},     {LimitsClass, always(1)},
    {FrequencyClass, r2AndR3(1, 2)},      {MeterGroupClass, always(10)},
    {LogicClass, r2AndR3(15, 30)},        {FaultLocatorClass, r2AndR3(5, 10)},
    {ChannelGroupClass, {1, 2, 1, 1}},    {RecorderClass, {1, 2, 1, 1}},
    {PowerFactorClass, r2AndR3(9, 18)},   {StorageAlarmsClass, r2AndR3(9, 18)},
    {CDRClass, {0, 0, 18, 36}},
};

const ClassValues PhasorOffsetsByClass_Gen{{SummationClass, r2AndR3(18, 36)}, {SequenceClass, r2AndR3(33, 66)}};

const ClassValues PhasorSpansByClass_Gen{{AnalogInputClass, always(1)},
                                         {SummationClass, always(1)},
                                         {SequenceClass, always(3)},
                                         {WattsVarsClass, always(1)}};

// In 32-bit words.
const ClassValues StateOffsetsByClass_Gen{
    {ExternalInputClass, r2AndR3(32, 38)}, {SummationClass, r2AndR3(6, 12)},    {SequenceClass, r2AndR3(10, 16)},
    {ImpedanceClass, r2AndR3(35, 42)},     {WattsVarsClass, r2AndR3(16, 22)},   {FrequencyClass, r2AndR3(28, 34)},
    {LogicClass, r2AndR3(33, 40)},         {PowerFactorClass, r2AndR3(36, 43)},
};

const ClassValues StateSpansByClass_Gen{
    {AnalogInputClass, r2AndR3(6, 12)}, {ExternalInputClass, r2AndR3(1, 2)},
    {SummationClass, always(4)},        {SequenceClass, always(6)},
    {ImpedanceClass, always(1)},        {WattsVarsClass, always(12)},
    {FrequencyClass, always(4)},        {LogicClass, always(1)},
    {PowerFactorClass, always(2)},
};

/// The meter numbers changed when the sequence functions gained angle meters for the PMU.
struct MeterNumbering {
    ByGeneration offset{};
    int span = 0;
    int offsetWithPMU = 0;
    int spanWithPMU = 0;
};

const std::map<eVoranCfgClass, MeterNumbering> meterNumberings{
    {AnalogInputClass, {always(0), 5, 0, 5}},           {SummationClass, {r2AndR3(90, 180), 2, 180, 2}},
    {SequenceClass, {r2AndR3(120, 240), 3, 240, 6}},    {WattsVarsClass, {r2AndR3(138, 276), 3, 312, 3}},
    {FrequencyClass, {r2AndR3(165, 330), 1, 366, 1}},   {ExternalInputClass, {r2AndR3(166, 332), 1, 368, 1}},
    {LogicClass, {r2AndR3(198, 396), 1, 432, 1}},       {ImpedanceClass, {r2AndR3(217, 434), 2, 470, 2}},
    {PowerFactorClass, {r2AndR3(235, 470), 1, 506, 1}},
};

// By sample rate.
const std::map<int, int> mapAChannels{{32, 18}, {64, 18}, {96, 18}, {128, 18}, {256, 18}, {384, 12}};
const std::map<int, int> mapHarmonics{{32, 8}, {64, 16}, {96, 25}, {128, 33}, {256, 66}, {384, 100}};

/// One bit a class, for the settings versions 1 to 7.
constexpr std::array<std::uint32_t, settings_version::lastR2> SettingVersionClassMap{0x7FF,   0x1FFF,  0x1FFF, 0x3FFF,
                                                                                     0x13FFF, 0x13FFF, 0x13FFF};
constexpr std::uint32_t r3Classes = 0x353FFF;

template <typename Key, typename Value>
Value valueOr(const std::map<Key, Value>& table, Key key, Value fallback = {})
{
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

int forGeneration(const ByGeneration& values, int iedGen)
{
    return generation::exists(iedGen) ? values[iedGen - 1] : 0;
}

} // namespace

int CapacityRules::FunctionsPerDsp(eVoranCfgClass cfgClass) const
{
    const int places = FunctionsPerDspByGen(cfgClass, m_iIedGen);
    const bool isAnalog = cfgClass == AnalogInputClass;
    if (!settings_version::isR3(m_nSetVer) || (!isAnalog && cfgClass != ExternalInputClass))
        return places;

    if (m_iIedGen == generation::r3With18Channels && m_nSRate > highSampleRate)
        return isAnalog ? NO_ANALOG_FOR_384 : places / 2;
    if (m_iIedGen == generation::r3With36Channels && m_nSRate == highSampleRate)
        return places / 2;
    if (m_iIedGen == generation::r3With36Channels && m_nSRate == highestSampleRate)
        return isAnalog ? NO_ANALOG_FOR_384 : places / 2;
    return places;
}

int CapacityRules::GetMaxChannelSupported() const
{
    const int channels = valueOr(mapAChannels, m_nSRate, -1);
    if (channels < 0 || m_nAChan == analogChannelsPerBank)
        return channels;
    if (m_nAChan != 2 * analogChannelsPerBank)
        return -1;
    return m_nSRate < highSampleRate ? 2 * channels : channels;
}

int CapacityRules::GetMaxHarmonicSupported() const
{
    return valueOr(mapHarmonics, m_nSRate, -1);
}

int CapacityRules::GetStateWidth(eVoranCfgClass cfgClass) const
{
    return (FunctionsPerDsp(cfgClass) + bitsPerStateWord - 1) / bitsPerStateWord;
}

int CapacityRules::GetMeterOffset(eVoranCfgClass cfgClass, int version) const
{
    return GetMeterOffsetByGen(cfgClass, m_iIedGen, version);
}

int CapacityRules::GetMeterSpan(eVoranCfgClass cfgClass, int version) const
{
    return GetMeterSpanByGen(cfgClass, m_iIedGen, version);
}

int CapacityRules::DspsByGen(int iedGen)
{
    return forGeneration(NumDspsByGen, iedGen);
}

int CapacityRules::FunctionsPerDspByGen(eVoranCfgClass cfgClass, int iedGen)
{
    return forGeneration(valueOr(NumFunctionsByClass_Gen, cfgClass), iedGen);
}

int CapacityRules::GetPhasorOffsetByGen(eVoranCfgClass cfgClass, int iedGen)
{
    return forGeneration(valueOr(PhasorOffsetsByClass_Gen, cfgClass), iedGen);
}

int CapacityRules::GetPhasorSpanByGen(eVoranCfgClass cfgClass, int iedGen)
{
    return forGeneration(valueOr(PhasorSpansByClass_Gen, cfgClass), iedGen);
}

int CapacityRules::GetStateOffsetByGen(eVoranCfgClass cfgClass, int iedGen)
{
    return forGeneration(valueOr(StateOffsetsByClass_Gen, cfgClass), iedGen);
}

int CapacityRules::GetStateSpanByGen(eVoranCfgClass cfgClass, int iedGen)
{
    return forGeneration(valueOr(StateSpansByClass_Gen, cfgClass), iedGen);
}

int CapacityRules::GetMeterOffsetByGen(eVoranCfgClass cfgClass, int iedGen, int version)
{
    const MeterNumbering numbering = valueOr(meterNumberings, cfgClass);
    return version >= settings_version::withPMU ? numbering.offsetWithPMU : forGeneration(numbering.offset, iedGen);
}

int CapacityRules::GetMeterSpanByGen(eVoranCfgClass cfgClass, int iedGen, int version)
{
    const MeterNumbering numbering = valueOr(meterNumberings, cfgClass);
    return version >= settings_version::withPMU ? numbering.spanWithPMU : forGeneration(always(numbering.span), iedGen);
}

bool CapacityRules::IsClassSupported(eVoranCfgClass cfgClass, int version)
{
    if (!settings_version::exists(version))
        return false;
    const std::uint32_t classes = settings_version::isR3(version) ? r3Classes : SettingVersionClassMap[version - 1];
    return (classes >> cfgClass & 1) != 0;
}

bool CapacityRules::IsDCSupported(int version)
{
    return version >= settings_version::withDC;
}

TypeFlags CapacityRules::GetTypeMask(eVoranCfgClass cfgClass)
{
    return cfgClass >= 0 && cfgClass < classCount ? classTable[cfgClass].typeMask : 0;
}

eVoranCfgClass CapacityRules::ClassFromFlags(TypeFlags flags)
{
    const auto found = std::ranges::find_if(
        functionClasses, [flags](eVoranCfgClass candidate) { return (GetTypeMask(candidate) & flags) != 0; });
    return found == functionClasses.end() ? NoClass : *found;
}

std::vector<TypeFlags> CapacityRules::phaseFlagsIn(TypeFlags mask)
{
    std::vector<TypeFlags> flags;
    for (const sTypesEntry& type : typesTable) {
        if (type.meets(mask))
            flags.push_back(type.flags);
    }
    return flags;
}

void CapacityRules::deriveGeneration()
{
    if (!settings_version::isR3(m_nSetVer)) {
        if (m_nBank == 1 || m_nBank == 2)
            m_iIedGen = m_nBank;
    } else if (m_nAChan == analogChannelsPerBank) {
        m_iIedGen = generation::r3With18Channels;
    } else if (m_nAChan == 2 * analogChannelsPerBank) {
        m_iIedGen = generation::r3With36Channels;
    }
}

void CapacityRules::setGeneration(int iedGen)
{
    m_iIedGen = iedGen;
    if (iedGen < generation::r3With18Channels)
        m_nBank = iedGen;
    else
        m_nAChan = FunctionsPerDspByGen(AnalogInputClass, iedGen);
}

} // namespace zek::voran
