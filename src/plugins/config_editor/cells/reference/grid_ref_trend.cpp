#include "plugins/config_editor/cells/reference/grid_ref_trend.h"

#include "config_model/functions/base/phasor.h"
#include "plugins/config_editor/cells/reference/trend_masks.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
/// Digital inputs, logic functions and fault locators have nothing to trend.
constexpr TypeFlags trendedFunctions = 0x9DFFFFF0;

bool hasFreeOption(const CPhasor& function, int meter)
{
    return const_cast<CPhasor&>(function).GetTrendOptionMask(meter) != 0;
}
} // namespace

TypeFlags cGridrefTrend::scanMask() const
{
    return trendedFunctions;
}

std::vector<cGridrefMeter::Candidate> cGridrefTrend::candidates(CFiler& model, const CrefMeter* reference,
                                                                bool forList) const
{
    std::vector<Candidate> found = cGridrefMeter::candidates(model, reference, forList);
    if (forList && refreshTrendMasks(model, reference))
        std::erase_if(found,
                      [](const Candidate& candidate) { return !hasFreeOption(*candidate.function, candidate.meter); });
    return found;
}

int cGridrefTrend::GetText(CFiler& model, QString& text, unsigned& state)
{
    const CrefMeter* reference = referenceIn(model);
    if (reference && reference->function && refreshTrendMasks(model, reference) &&
        !hasFreeOption(*reference->function, reference->meter)) {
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
    if (!fromTheTrend && !text.isEmpty() && text.compare(cell_text::unassigned, Qt::CaseInsensitive) != 0 &&
        refreshTrendMasks(model, reference)) {
        for (const Candidate& candidate : cGridrefMeter::candidates(model, reference, false)) {
            if (candidate.name.compare(text, Qt::CaseInsensitive) == 0 &&
                !hasFreeOption(*candidate.function, candidate.meter))
                return 0;
        }
    }
    return cGridrefMeter::SetText(model, text, context);
}

} // namespace zek::cfgedit
