#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr TypeFlags acCurrentTypes = 0x08000F00;
constexpr int summedFaultCurrentsFrom = 6;

bool restrictedFaultInput(const CFiler& model, unsigned flags, int version)
{
    const auto* function = dynamic_cast<const CPhasor*>(&model);
    return (flags & RestrictedInput) && function && function->functionClass() == FaultLocatorClass &&
           version < summedFaultCurrentsFrom;
}
} // namespace

CrefPhasor* cGridrefPhasor::referenceIn(CFiler& model) const
{
    return memberIn<CrefPhasor>(model);
}

TypeFlags cGridrefPhasor::maskFor(CFiler& model, const CrefPhasor& reference, bool /*forList*/) const
{
    if (restrictedFaultInput(model, flags(), settingsVersionOf(model)))
        return acCurrentTypes;
    return reference.GetTypesMask();
}

std::vector<CPhasor*> cGridrefPhasor::allowed(CFiler& model, const CrefPhasor& reference, bool forList) const
{
    const cVoranDspCfg* group = groupOf(model);
    if (!group)
        return {};
    std::vector<CPhasor*> functions = scanGroup(*group, maskFor(model, reference, forList));
    std::erase_if(functions, [&](const CPhasor* candidate) { return !mayFeed(*candidate, model); });
    return functions;
}

QString cGridrefPhasor::nameOf(CFiler& model, const CrefPhasor& reference) const
{
    const CPhasor* function = reference.function;
    if (!function)
        return cell_text::unassigned;
    if (restrictedFaultInput(model, flags(), settingsVersionOf(model)) && function->functionClass() == SummationClass)
        return cell_text::unassigned;
    return function->GetName();
}

int cGridrefPhasor::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CrefPhasor* reference = referenceIn(model);
    text = reference ? nameOf(model, *reference) : QString(cell_text::unassigned);
    return 0;
}

unsigned cGridrefPhasor::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CrefPhasor* reference = referenceIn(model);
    if (!reference)
        return 0;
    if (text.compare(cell_text::unassigned, Qt::CaseInsensitive) == 0) {
        const bool wasSet = reference->function != nullptr;
        reference->function = nullptr;
        text = cell_text::unassigned;
        return Accepted | Normalised | (wasSet ? unsigned(Changed) : 0u);
    }
    for (CPhasor* candidate : allowed(model, *reference, false)) {
        if (candidate->GetName().compare(text, Qt::CaseInsensitive) != 0)
            continue;
        const bool changed = reference->function != candidate;
        reference->function = candidate;
        text = candidate->GetName();
        return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
    }
    // A name that the rules do not admit leaves the reference as it was.
    return 0;
}

std::optional<QStringList> cGridrefPhasor::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const CrefPhasor* reference = referenceIn(model);
    if (!reference)
        return std::nullopt;
    QStringList names;
    for (const CPhasor* candidate : allowed(model, *reference, true))
        names.append(candidate->GetName());
    names.append(cell_text::unassigned);
    return names;
}

int cGridrefPhasor::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const int alignment = GetText(model, text, state);
    state |= Changed;
    return alignment;
}

} // namespace zek::cfgedit
