#include "plugins/config_editor/cells/reference/grid_ref_types_entry.h"

#include "config_model/functions/all_functions.h"
#include "config_model/rules/capacity_rules.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr TypeFlags currentLike = 0x082F0F00;
constexpr TypeFlags voltageLike = 0x0010F0F0;

std::vector<const CPhasor*> inputsOf(const CPhasor& function)
{
    std::vector<const CPhasor*> inputs;
    if (const auto* summation = dynamic_cast<const CSummationCfg*>(&function)) {
        for (const auto& input : summation->inputs)
            inputs.push_back(input.source.function);
    } else if (const auto* sequence = dynamic_cast<const CSequenceCfg*>(&function)) {
        for (const auto& phase : sequence->phases)
            inputs.push_back(phase.function);
    }
    std::erase(inputs, nullptr);
    return inputs;
}

void recomputeMasks(CPhasor& function)
{
    if (auto* summation = dynamic_cast<CSummationCfg*>(&function))
        summation->InitializeInputMasks();
    else if (auto* sequence = dynamic_cast<CSequenceCfg*>(&function))
        sequence->InitializeInputMasks();
}

} // namespace

TypeFlags cGridrefTypesEntry::allowedTypes(const CPhasor& function)
{
    if (function.functionClass() == AnalogInputClass)
        return function.type() ? function.GetGroupMask() : function.GetTypeMask();
    TypeFlags mask = CapacityRules::GetTypeMask(function.functionClass());
    if (function.functionClass() != SummationClass && function.functionClass() != SequenceClass)
        return mask;
    for (const CPhasor* input : inputsOf(function)) {
        if (input->hasType(currentLike))
            mask &= ~voltageLike;
        if (input->hasType(voltageLike))
            mask &= ~currentLike;
    }
    if (function.functionClass() == SequenceClass && !(mask & type_mask::sequence))
        mask = function.GetPhaseFlags();
    return mask;
}

int cGridrefTypesEntry::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CPhasor* function = functionOf(model);
    text = function ? function->GetTypeString() : QString();
    return text.isEmpty() ? 1 : 0;
}

unsigned cGridrefTypesEntry::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CPhasor* function = functionOf(model);
    if (!function)
        return 0;
    const sTypesEntry* type = sTypesEntry::LookupType(text);
    if (!type || !type->meets(allowedTypes(*function))) {
        text = function->GetTypeString();
        return Normalised;
    }
    text = type->name;
    if (type == function->type())
        return Accepted;
    function->SetTypesEntry(type);
    recomputeMasks(*function);
    const unsigned bits = Accepted | Changed | NameChanged;
    return function->functionClass() == AnalogInputClass ? bits | TypeChanged : bits;
}

std::optional<QStringList> cGridrefTypesEntry::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const CPhasor* function = functionOf(model);
    if (!function)
        return std::nullopt;
    const TypeFlags allowed = allowedTypes(*function);
    QStringList names;
    for (const sTypesEntry& type : typesTable) {
        if (type.meets(allowed))
            names.append(type.name);
    }
    return names;
}

int cGridrefTypesEntry::Refresh(CFiler& model, QString& text, unsigned& state)
{
    CPhasor* function = functionOf(model);
    if (function && !function->type()) {
        if (auto* summation = dynamic_cast<CSummationCfg*>(function)) {
            summation->InitializeInputMasks();
        } else if (auto* sequence = dynamic_cast<CSequenceCfg*>(function)) {
            const std::vector<const CPhasor*> inputs = inputsOf(*function);
            if (!inputs.empty()) {
                const bool currents = inputs.front()->hasType(type_mask::currentSource);
                function->SetTypesEntry(
                    sTypesEntry::LookupType(currents ? type_mask::currentSequence : type_mask::voltageSequence));
                sequence->InitializeInputMasks();
                state |= Changed;
            }
        }
    }
    const QString previous = text;
    const int alignment = GetText(model, text, state);
    if (text != previous)
        state |= Changed;
    return alignment;
}

} // namespace zek::cfgedit
