#include "plugins/config_editor/cells/reference/grid_ref_trend.h"

#include "config_model/functions/base/phasor.h"
#include "plugins/config_editor/cells/reference/trend_masks.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
/// Digital inputs, logic functions and fault locators have nothing to trend.
constexpr TypeFlags trendedFunctions = 0x9DFFFFF0;
} // namespace

TypeFlags cGridrefTrend::scanMask() const
{
    return trendedFunctions;
}

std::vector<cGridrefMeter::Candidate> cGridrefTrend::candidates(CFiler& model, const CrefMeter* reference,
                                                                bool forList) const
{
    std::vector<Candidate> found = cGridrefMeter::candidates(model, reference, forList);
    if (const TrendUses* uses = forList ? trendUses(model) : nullptr)
        std::erase_if(found, [uses, reference](const Candidate& candidate) {
            return uses->freeOptions(reference, *candidate.function, candidate.meter) == 0;
        });
    return found;
}

int cGridrefTrend::GetText(CFiler& model, QString& text, unsigned& state)
{
    const CrefMeter* reference = referenceIn(model);
    const TrendUses* uses = reference && reference->function ? trendUses(model) : nullptr;
    if (uses && uses->freeOptions(reference, *reference->function, reference->meter) == 0) {
        text = cell_text::unassigned;
        return 0;
    }
    return cGridrefMeter::GetText(model, text, state);
}

unsigned cGridrefTrend::SetText(CFiler& model, QString& text, CFiler* context)
{
    CrefMeter* reference = referenceIn(model);
    if (!reference)
        return 0;
    const bool fromTheTrend = context == &model;
    const TrendUses* uses =
        !fromTheTrend && !text.isEmpty() && text.compare(cell_text::unassigned, Qt::CaseInsensitive) != 0
            ? trendUses(model)
            : nullptr;
    if (uses) {
        for (const Candidate& candidate : cGridrefMeter::candidates(model, reference, false)) {
            if (candidate.name.compare(text, Qt::CaseInsensitive) == 0 &&
                uses->freeOptions(reference, *candidate.function, candidate.meter) == 0)
                return 0;
        }
    }
    return cGridrefMeter::SetText(model, text, context);
}

} // namespace zek::cfgedit
