#include "plugins/config_editor/cells/reference/grid_ref_state.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/functions/base/voran_section.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
/// Every function but fault locators can drive a state input.
constexpr TypeFlags stateSources = 0xBFFFFFF0;

const sStateChoice* stateOf(const CPhasor& function, int index)
{
    for (const sStateChoice& state : function.schema().states()) {
        if (state.index == index && function.hasType(state.typeMask))
            return &state;
    }
    return nullptr;
}
} // namespace

crefState* cGridrefState::referenceIn(CFiler& model) const
{
    return memberIn<crefState>(model);
}

std::vector<cGridrefState::Candidate> cGridrefState::candidates(CFiler& model) const
{
    std::vector<Candidate> found;
    const cVoranDspCfg* group = groupOf(model);
    if (!group)
        return found;
    for (CPhasor* function : scanGroup(*group, stateSources)) {
        if (!mayFeed(*function, model))
            continue;
        for (const sStateChoice& state : function->schema().states()) {
            if (function->hasType(state.typeMask))
                found.push_back({function, state.index, function->GetStateName(state)});
        }
    }
    return found;
}

int cGridrefState::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const crefState* reference = referenceIn(model);
    const sStateChoice* state =
        reference && reference->function ? stateOf(*reference->function, reference->state) : nullptr;
    text = state ? reference->function->GetStateName(*state) : QString(cell_text::unassigned);
    return 0;
}

unsigned cGridrefState::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    crefState* reference = referenceIn(model);
    if (!reference)
        return 0;
    if (text.compare(cell_text::unassigned, Qt::CaseInsensitive) == 0) {
        const bool wasSet = reference->function != nullptr;
        reference->function = nullptr;
        reference->state = 0;
        text = cell_text::unassigned;
        return Accepted | Normalised | (wasSet ? unsigned(Changed) : 0u);
    }
    for (const Candidate& candidate : candidates(model)) {
        if (candidate.name.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        const bool changed = reference->function != candidate.function || reference->state != candidate.state;
        reference->function = candidate.function;
        reference->state = candidate.state;
        text = candidate.name;
        return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
    }
    return 0;
}

std::optional<QStringList> cGridrefState::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    if (!referenceIn(model))
        return std::nullopt;
    return choicesOf(candidates(model));
}

} // namespace zek::cfgedit
