#include "plugins/config_editor/cells/choice/grid_str_unit.h"

#include "config_model/functions/all_functions.h"
#include "config_model/voran_cfg.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr int userUnitsFrom = 204;
} // namespace

QString cGridstrUnit::inputUnit(CFiler& model)
{
    CPhasor* input = nullptr;
    if (auto* summation = dynamic_cast<CSummationCfg*>(&model))
        input = summation->GetInputPhasor(0);
    else if (auto* sequence = dynamic_cast<CSequenceCfg*>(&model))
        input = sequence->GetInputPhasor(0);
    if (!input)
        return {};
    const eVoranCfgClass inputClass = input->functionClass();
    return inputClass == AnalogInputClass || inputClass == SummationClass ? input->GetPriUnit() : QString();
}

QStringList cGridstrUnit::GetUnitList(TypeFlags mask, const CFiler& model) const
{
    const CVoranCfg* configuration = configurationOf(model);
    return configuration ? configuration->unitChoices(mask) : QStringList();
}

int cGridstrUnit::GetText(CFiler& model, QString& text, unsigned& state)
{
    if (dynamic_cast<CSummationCfg*>(&model) || dynamic_cast<CSequenceCfg*>(&model)) {
        text.clear();
        return Refresh(model, text, state);
    }
    const QString* unit = memberIn<QString>(model);
    text = unit ? *unit : QString();
    return 0;
}

unsigned cGridstrUnit::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    if (dynamic_cast<CSummationCfg*>(&model) || dynamic_cast<CSequenceCfg*>(&model))
        return Accepted;
    QString* unit = memberIn<QString>(model);
    if (!unit)
        return 0;
    const auto* input = dynamic_cast<const CAnalogCfg*>(&model);
    if (!input) {
        const bool changed = *unit != text;
        *unit = text;
        return Accepted | (changed ? unsigned(Changed) : 0u);
    }
    const QStringList admitted = GetUnitList(input->GetPhaseFlags(), model);
    unsigned bits = 0;
    QString chosen = text;
    if (admitted.contains(text)) {
        bits = Accepted;
    } else {
        chosen = admitted.value(0);
        text = chosen;
        bits = Normalised;
        if (input->hasType(type_mask::dc) || settingsVersionOf(model) >= userUnitsFrom)
            bits |= Accepted;
    }
    if (chosen != *unit) {
        *unit = chosen;
        bits |= Changed;
    }
    return bits;
}

std::optional<QStringList> cGridstrUnit::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const auto* input = dynamic_cast<const CAnalogCfg*>(&model);
    if (!input)
        return std::nullopt;
    return GetUnitList(input->GetPhaseFlags(), model);
}

int cGridstrUnit::Refresh(CFiler& model, QString& text, unsigned& state)
{
    cstrUnit* derived = nullptr;
    if (auto* summation = dynamic_cast<CSummationCfg*>(&model))
        derived = &summation->unit;
    else if (auto* sequence = dynamic_cast<CSequenceCfg*>(&model))
        derived = &sequence->unit;
    if (!derived)
        return cGridEntry::Refresh(model, text, state);
    const QString unit = inputUnit(model);
    if (unit != derived->text) {
        derived->text = unit;
        state |= Changed;
    }
    if (text != unit)
        state |= Changed;
    text = unit;
    return 0;
}

} // namespace zek::cfgedit
