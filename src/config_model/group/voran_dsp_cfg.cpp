#include "config_model/group/voran_dsp_cfg.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"
#include "platform/core/text.h"

#include <algorithm>
#include <map>

namespace zek::voran {

namespace {

/// In the order of the file.
constexpr std::array filedFunctionClasses{AnalogInputClass,  SummationClass,  SequenceClass,  ExternalInputClass,
                                          ImpedanceClass,    WattsVarsClass,  FrequencyClass, LogicClass,
                                          FaultLocatorClass, PowerFactorClass};

} // namespace

cVoranDspCfg::cVoranDspCfg(CVoranCfg* root, int index) : m_root(root), m_index(index)
{
    setOwner(root);
    AddFilerSection(cCGMisc::section());
    AddFilerSection(CElementName::section());
    for (const eVoranCfgClass functionClass : filedFunctionClasses)
        AddFilerSection(CPhasor::schemaOf(functionClass));
    AddFilerSection(CPMU::section());
    AddFilerSection(CCDR::section());

    AddPMU(CPMU::perGroup);
    if (root && index == 0)
        AddCDR(CCDR::perRecorder);
}

cVoranDspCfg::~cVoranDspCfg() = default;

cVoranDspCfg& cVoranDspCfg::operator=(const cVoranDspCfg& other)
{
    if (this == &other)
        return *this;
    clear();
    pmuPhasors = other.pmuPhasors;
    cdrChannels = other.cdrChannels;
    adopt(pmuPhasors);
    adopt(cdrChannels);

    std::map<const CElementName*, CElementName*> elementCopies;
    for (const auto& element : other.m_elements) {
        CElementName& copy = Add(std::make_unique<CElementName>());
        copy.SetName(element->GetName());
        elementCopies[element.get()] = &copy;
    }
    for (const auto& function : other.m_functions) {
        CPhasor& copy = *m_functions.emplace_back(function->clone());
        copy.setOwner(this);
        copy.SetElementName(elementCopies[function->element()]);
    }

    // The copies still name the other group's functions.
    for (const auto& function : m_functions) {
        for (FunctionReference* reference : function->references())
            reference->function = counterpartOf(reference->function);
    }
    referenceAnalog.function = counterpartOf(other.referenceAnalog.function);
    m_places = other.m_places;
    for (std::vector<CPhasor*>& places : m_places)
        std::ranges::transform(places, places.begin(), [this](const CPhasor* held) { return counterpartOf(held); });
    for (const auto& element : other.m_elements) {
        for (const CPhasor* listed : cPhasorScan(other, E_PHSCAN_MODE::OneElement, type_mask::all, element.get())) {
            if (CPhasor* copy = counterpartOf(listed))
                elementCopies[element.get()]->Add(*copy);
        }
    }
    return *this;
}

CPhasor* cVoranDspCfg::counterpartOf(const CPhasor* original) const
{
    if (!original || !original->GetParent())
        return nullptr;
    const auto& originals = original->GetParent()->m_functions;
    const auto position = std::ranges::find(originals, original, &std::unique_ptr<CPhasor>::get) - originals.begin();
    return position < std::ssize(m_functions) ? m_functions[position].get() : nullptr;
}

void cVoranDspCfg::clear()
{
    while (!m_functions.empty())
        Remove(*m_functions.back());
    m_elements.clear();
    m_settings.reset();
}

QString cVoranDspCfg::GetName() const
{
    return QString("Channel Group %1").arg(m_index + 1);
}

int cVoranDspCfg::GetDspFunctionCount(eVoranCfgClass functionClass) const
{
    return m_root ? m_root->FunctionsPerDsp(functionClass) : -1;
}

CPhasor* cVoranDspCfg::GetIndexedPhasorAddress(eVoranCfgClass functionClass, int index) const
{
    const std::vector<CPhasor*>& places = m_places.at(functionClass);
    return index >= 0 && index < std::ssize(places) ? places[index] : nullptr;
}

std::vector<CPhasor*> cVoranDspCfg::placedFunctions(eVoranCfgClass functionClass) const
{
    std::vector<CPhasor*> placed = m_places.at(functionClass);
    std::erase(placed, nullptr);
    return placed;
}

CElementName* cVoranDspCfg::VerifyElementNamed(const QString& name, const CElementName* skip) const
{
    for (const auto& element : m_elements) {
        if (element.get() != skip && equalsIgnoreCase(element->GetName(), name))
            return element.get();
    }
    return nullptr;
}

CPhasor* cVoranDspCfg::FindPhasorByName(const QString& name, TypeFlags mask, const CPhasor* skip) const
{
    for (CPhasor* function : cPhasorScan(*this, mask)) {
        if (function != skip && equalsIgnoreCase(function->GetName(), name))
            return function;
    }
    return nullptr;
}

CPhasor& cVoranDspCfg::Add(std::unique_ptr<CPhasor> function)
{
    CPhasor& added = *m_functions.emplace_back(std::move(function));
    added.setOwner(this);
    added.UpdateType();
    Add(added);
    return added;
}

void cVoranDspCfg::Add(CPhasor& function)
{
    // An R2 recorder knows group 2's frequency function only as that group's first.
    const bool isR2SecondGroup = m_index == 1 && m_root && !settings_version::isR3(m_root->GetSettingVersion());
    if (isR2SecondGroup && function.functionClass() == FrequencyClass && function.GetChannelNumber() > 1)
        function.SetChannelNumber(1);

    CPhasor* occupant = GetIndexedPhasorAddress(function.functionClass(), function.GetChannelIndex());
    if (occupant && occupant != &function)
        Remove(*occupant);
    ModifyChannelNumber(function);
}

CElementName& cVoranDspCfg::Add(std::unique_ptr<CElementName> element)
{
    element->setOwner(this);
    return *m_elements.emplace_back(std::move(element));
}

CElementName& cVoranDspCfg::Insert(std::unique_ptr<CElementName> element, const CElementName* before)
{
    element->setOwner(this);
    const auto place = std::ranges::find(m_elements, before, &std::unique_ptr<CElementName>::get);
    return **m_elements.insert(place, std::move(element));
}

void cVoranDspCfg::ModifyChannelNumber(CPhasor& function)
{
    const eVoranCfgClass functionClass = function.functionClass();
    const int count = functionClass == FrequencyClass ? frequencySlots : GetDspFunctionCount(functionClass);
    const int number = function.GetChannelNumber();

    clearPlace(function);
    if (number < 1 || number > count)
        return;
    std::vector<CPhasor*>& places = m_places[functionClass];
    if (std::ssize(places) < number)
        places.resize(number);
    places[number - 1] = &function;
}

void cVoranDspCfg::clearPlace(const CPhasor& function)
{
    std::ranges::replace(m_places[function.functionClass()], &function, nullptr);
}

std::unique_ptr<CPhasor> cVoranDspCfg::Remove(CPhasor& function)
{
    const auto forget = [&function](FunctionReference& reference) {
        if (reference.function == &function)
            reference.function = nullptr;
    };
    forget(referenceAnalog);
    for (const auto& other : m_functions) {
        for (FunctionReference* reference : other->references())
            forget(*reference);
    }
    if (m_root)
        m_root->Remove(function);
    for (const auto& element : m_elements)
        element->Remove(function);
    return release(function);
}

std::unique_ptr<CPhasor> cVoranDspCfg::release(CPhasor& function)
{
    clearPlace(function);
    return takeFrom(m_functions, function);
}

std::unique_ptr<CElementName> cVoranDspCfg::Remove(CElementName& element)
{
    removeFunctionsIf([&element](const CPhasor& function) { return function.element() == &element; });
    for (const auto& function : m_functions)
        element.Remove(*function);
    return takeFrom(m_elements, element);
}

void cVoranDspCfg::removeFunctionsIf(const std::function<bool(const CPhasor&)>& condition)
{
    // Removing clears references, which must not sway the verdict on the others.
    std::vector<CPhasor*> chosen;
    for (const auto& function : m_functions) {
        if (condition(*function))
            chosen.push_back(function.get());
    }
    for (CPhasor* function : chosen)
        Remove(*function);
}

bool cVoranDspCfg::IsPMUDefValid() const
{
    return std::ranges::any_of(pmuPhasors, &CPMU::hasInput);
}

int cVoranDspCfg::GetActiveCDRChannels() const
{
    return static_cast<int>(std::ranges::count_if(cdrChannels, &CCDR::hasInput));
}

void cVoranDspCfg::AddPMU(int count)
{
    if (count < 1)
        return;
    pmuPhasors.assign(count, CPMU());
    adopt(pmuPhasors);
    for (int index = 0; index < count; ++index)
        pmuPhasors[index].number = index + 1;
}

void cVoranDspCfg::AddCDR(int count)
{
    if (count < 1)
        return;
    cdrChannels.assign(count, CCDR());
    adopt(cdrChannels);
    for (int index = 0; index < count; ++index)
        cdrChannels[index].number = index;
}

void cVoranDspCfg::MarkCDRChanDirty(int firstNumber)
{
    for (CCDR& channel : cdrChannels) {
        if (channel.number >= firstNumber)
            channel.inputIndex = CCDR::noInput;
    }
}

} // namespace zek::voran
