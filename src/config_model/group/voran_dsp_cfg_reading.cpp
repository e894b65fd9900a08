// How a channel group takes in its sections and turns the numbers in them into references.
#include "config_model/group/voran_dsp_cfg.h"

#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"

#include <set>

namespace zek::voran {

namespace {

/// A definition whose number nothing bears is dropped.
template <typename Definition>
void replaceNumbered(std::vector<Definition>& definitions, const Definition& replacement)
{
    const auto found = std::ranges::find(definitions, replacement.number, &Definition::number);
    if (found != definitions.end())
        *found = replacement;
}

/// Whether `goal` is `start` or feeds it, however indirectly.
bool dependsOn(CPhasor* start, const CPhasor& goal)
{
    std::set<const CPhasor*> visited;
    std::vector<CPhasor*> pending{start};
    while (!pending.empty()) {
        CPhasor* function = pending.back();
        pending.pop_back();
        if (function == &goal)
            return true;
        if (!function || !visited.insert(function).second)
            continue;
        for (const FunctionReference* reference : function->references())
            pending.push_back(reference->function);
    }
    return false;
}

bool isWiredWithoutElement(eVoranCfgClass functionClass)
{
    return functionClass == FrequencyClass || functionClass == LogicClass || functionClass == FaultLocatorClass;
}

} // namespace

std::unique_ptr<CFiler> cVoranDspCfg::ConstructChild(int classNumber)
{
    return classNumber == ChannelGroupClass ? std::make_unique<cCGMisc>() : classTable.at(classNumber).create();
}

void cVoranDspCfg::place(int classNumber, std::unique_ptr<CFiler> object)
{
    switch (classNumber) {
    case ChannelGroupClass:
        m_settings = static_cast<const cCGMisc&>(*object);
        break;
    case ElementClass: {
        // A function may have named the element, and so created it, already.
        auto element = takeAs<CElementName>(std::move(object));
        if (!VerifyElementNamed(element->GetName()))
            Add(std::move(element));
        break;
    }
    case PMUClass: {
        auto& phasor = static_cast<CPMU&>(*object);
        if (phasor.number < 1 || phasor.number > CPMU::perGroup)
            phasor.number = 1;
        replaceNumbered(pmuPhasors, phasor);
        break;
    }
    case CDRClass:
        replaceNumbered(cdrChannels, static_cast<const CCDR&>(*object));
        break;
    default:
        Add(takeAs<CPhasor>(std::move(object)));
    }
}

void cVoranDspCfg::PostLoadProcess()
{
    dropUntypedAnalogInputs();

    const int wanted = m_settings ? m_settings->referenceIndex : 0;
    const bool inRange = wanted >= 0 && wanted < GetDspFunctionCount(AnalogInputClass);
    referenceAnalog.function = GetIndexedPhasorAddress(AnalogInputClass, inRange ? wanted : 0);
    m_settings.reset();

    for (const auto& function : m_functions) {
        const bool isComplete = function->element() && function->type();
        if (isComplete)
            function->completeLoading();
        if (isComplete || isWiredWithoutElement(function->functionClass()))
            resolveReferences(*function);
    }
}

void cVoranDspCfg::dropUntypedAnalogInputs()
{
    removeFunctionsIf([](const CPhasor& function) {
        if (function.functionClass() != AnalogInputClass || !function.element() || function.type())
            return false;
        prompts::warn("Invalid Analog Type, the definition for " + function.GetElementName() +
                      ":???:" + function.GetDescription() + " will be removed.");
        return true;
    });
}

void cVoranDspCfg::resolveReferences(CPhasor& function)
{
    for (FunctionReference* reference : function.references()) {
        reference->resolve(*this);
        if (dependsOn(reference->function, function))
            reference->function = nullptr;
    }
}

CPhasor* cVoranDspCfg::ResolvePhasorIndex(int index, TypeFlags mask) const
{
    if (index < 0 || !m_root)
        return nullptr;
    for (const eVoranCfgClass candidate : functionClasses) {
        const int span = m_root->GetPhasorSpan(candidate);
        const int distance = index - m_root->GetPhasorOffset(candidate);
        const bool isAdmitted = span != 0 && (CapacityRules::GetTypeMask(candidate) & mask) != 0;
        if (isAdmitted && distance >= 0 && distance / span < GetDspFunctionCount(candidate))
            return GetIndexedPhasorAddress(candidate, distance / span);
    }
    return nullptr;
}

cVoranDspCfg::State cVoranDspCfg::ResolveStateIndex(int index) const
{
    if (index < 0 || !m_root)
        return {};
    for (const eVoranCfgClass candidate : functionClasses) {
        const int word = index / bitsPerStateWord - m_root->GetStateOffset(candidate);
        if (word < 0 || word >= m_root->GetStateSpan(candidate))
            continue;

        const int width = m_root->GetStateWidth(candidate);
        const int bit = index % (bitsPerStateWord * width);
        if (bit >= GetDspFunctionCount(candidate))
            return {};
        return {GetIndexedPhasorAddress(candidate, bit), word / width};
    }
    return {};
}

} // namespace zek::voran
