// How the copy of a channel group is cut down to what a settings version can hold.
#include "config_model/group/voran_dsp_cfg.h"

#include "config_model/functions/all_functions.h"
#include "config_model/rules/user_settings.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

namespace {

bool canBeWritten(const CPhasor& function, int version)
{
    const eVoranCfgClass functionClass = function.functionClass();
    const std::vector<CPhasor*> placed = function.GetParent()->placedFunctions(functionClass);
    const bool isPlaced = std::ranges::find(placed, &function) != placed.end();
    if (!isPlaced || !CapacityRules::IsClassSupported(functionClass, version))
        return false;
    if (functionClass != FrequencyClass && !function.IsValidChannel())
        return false;

    if (const auto* analog = dynamic_cast<const CAnalogCfg*>(&function)) {
        const bool suitsOldFiles = !analog->moduleType.GetOldType().isEmpty() && !analog->hasType(type_mask::dc);
        return analog->scale.IsValid() && analog->moduleType.IsValid() &&
               (CapacityRules::IsDCSupported(version) || suitsOldFiles);
    }
    if (const auto* locator = dynamic_cast<const cFaultLocCfg*>(&function))
        return version >= settings_version::withSummedLocatorInputs || !locator->hasSummedCurrent();
    return true;
}

bool hasHarmonicNumber(const CPhasor* input)
{
    const auto* analog = dynamic_cast<const CAnalogCfg*>(input);
    return analog && analog->harmonicNumber != 0;
}

} // namespace

void cVoranDspCfg::PreDumpProcess(int version)
{
    int number = 0;
    for (const auto& element : m_elements)
        element->setNumber(++number);

    chooseReferenceInput(version);
    removeFunctionsIf([version](const CPhasor& function) { return !canBeWritten(function, version); });

    for (CPhasor* input : placedFunctions(AnalogInputClass)) {
        QString& unit = static_cast<CAnalogCfg*>(input)->scale.priUnit;
        if (version < settings_version::withDC && unit.startsWith('k'))
            unit[0] = 'K';
    }
    for (CPhasor* summation : placedFunctions(SummationClass))
        static_cast<CSummationCfg*>(summation)->updateFactors();
    for (CPhasor* frequency : placedFunctions(FrequencyClass)) {
        if (!settings_version::isR3(version) && static_cast<CFrequencyCfg*>(frequency)->input.function)
            frequency->SetChannelNumber(1);
    }
}

void cVoranDspCfg::chooseReferenceInput(int version)
{
    m_settings.reset();
    if (version < settings_version::withDC)
        return;

    const CPhasor* reference = referenceAnalog.function;
    if (!hasHarmonicNumber(reference)) {
        const std::vector<CPhasor*> inputs = placedFunctions(AnalogInputClass);
        const auto found = std::ranges::find_if(inputs, hasHarmonicNumber);
        reference = found == inputs.end() ? nullptr : *found;
    }

    m_settings.emplace();
    if (version >= settings_version::withPMU && activeDeviceHasPmuModule())
        m_settings->referenceIndex = cCGMisc::absoluteReference;
    else if (reference)
        m_settings->referenceIndex = reference->GetChannelIndex();
}

void cVoranDspCfg::ModifyFreq(const std::vector<CPhasor*>& frequencyFunctions)
{
    int number = 0;
    for (CPhasor* function : frequencyFunctions) {
        cVoranDspCfg& formerGroup = *function->GetParent();
        if (++number > frequencySlots) {
            formerGroup.Remove(*function);
            continue;
        }
        function->SetChannelNumber(number);
        Add(formerGroup.release(*function));
    }
}

void cVoranDspCfg::renumberBehind(const cVoranDspCfg& firstGroup)
{
    m_settings.reset();

    // The functions keep their places, which now only give the order in the file.
    for (const auto& function : m_functions) {
        const int taken = CapacityRules::FunctionsPerDspByGen(function->functionClass(), generation::r2TwoGroups);
        function->SetChannelNumber(function->GetChannelNumber() + taken);
    }

    // An element's number is its own plus a count of all elements so far, so the numbers have gaps.
    int elementCounter = 1 + static_cast<int>(firstGroup.m_elements.size());
    int number = 0;
    for (const auto& element : m_elements) {
        ++elementCounter;
        element->setNumber(++number + elementCounter);
        element->SetName(element->GetName() + ":2");
    }
}

std::vector<const CFiler*> cVoranDspCfg::objectsToWrite(int classNumber) const
{
    switch (classNumber) {
    case ChannelGroupClass:
        return addressesOf(m_settings);
    case ElementClass:
        return addressesOf(m_elements);
    case PMUClass:
        return addressesOf(pmuPhasors);
    case CDRClass:
        return addressesOf(cdrChannels);
    default:
        std::vector<CPhasor*> functions = placedFunctions(static_cast<eVoranCfgClass>(classNumber));
        std::erase_if(functions, std::mem_fn(&CPhasor::isMarkedForRemoval));
        return addressesOf(functions);
    }
}

} // namespace zek::voran
