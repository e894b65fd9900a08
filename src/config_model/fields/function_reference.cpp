#include "config_model/fields/function_reference.h"

#include "config_model/filer/value_text.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

bool FunctionReference::ConvertIn(CFiler&, const QString& text, int)
{
    const std::optional<int> index = parsedValue<int>(text);
    if (index)
        m_indexAsRead = *index;
    return index.has_value();
}

std::optional<QString> CrefPhasor::ConvertOut(const CFiler&, int, int) const
{
    if (!isValidChannel())
        return valueText(unassigned);

    const CapacityRules& rules = *function->configuration();
    const eVoranCfgClass functionClass = function->functionClass();
    return valueText(rules.GetPhasorOffset(functionClass) +
                     rules.GetPhasorSpan(functionClass) * function->GetChannelIndex());
}

void CrefPhasor::resolve(const cVoranDspCfg& group)
{
    function = group.ResolvePhasorIndex(m_indexAsRead, m_typesMask);
}

bool CrefPhasor::isValidChannel() const
{
    return function && function->IsValidChannel();
}

bool CrefPhasor::hasInputsDefined() const
{
    return function && function->AreInputsDefined();
}

std::optional<cScale> CrefPhasor::scale() const
{
    return function ? function->GetpScale() : std::nullopt;
}

std::optional<QString> crefState::ConvertOut(const CFiler&, int, int) const
{
    if (!function || !function->IsValidChannel() || !function->AreInputsDefined())
        return valueText(unassigned);

    // The recorder keeps each state of a class as an array of bits, one a function. A state that
    // lies beyond the class's words would name a state of the next class.
    const CapacityRules& rules = *function->configuration();
    const eVoranCfgClass functionClass = function->functionClass();
    const int word = state * rules.GetStateWidth(functionClass);
    if (word < 0 || word >= rules.GetStateSpan(functionClass))
        return valueText(unassigned);
    return valueText(bitsPerStateWord * (rules.GetStateOffset(functionClass) + word) + function->GetChannelIndex());
}

void crefState::resolve(const cVoranDspCfg& group)
{
    const cVoranDspCfg::State found = group.ResolveStateIndex(m_indexAsRead);
    function = found.function;
    state = found.state;
}

} // namespace zek::voran
