#include "plugins/config_editor/cells/reference/grid_ref_meter.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr TypeFlags meteredFunctions = 0xBFFFFFF0;

const sMeterChoice* meterOf(const CPhasor& function, int index)
{
    for (const sMeterChoice& meter : function.schema().meters()) {
        if (meter.index == index && function.hasType(meter.typeMask))
            return &meter;
    }
    return nullptr;
}
} // namespace

TypeFlags cGridrefMeter::scanMask() const
{
    return meteredFunctions;
}

CrefMeter* cGridrefMeter::referenceIn(CFiler& model) const
{
    if (auto* reference = memberIn<CrefMeter>(model))
        return reference;
    return memberIn<ceTrendOption>(model);
}

std::vector<cGridrefMeter::Candidate> cGridrefMeter::candidates(CFiler& model, const CrefMeter* /*reference*/,
                                                                bool /*forList*/) const
{
    std::vector<Candidate> found;
    const CVoranCfg* configuration = configurationOf(model);
    if (!configuration)
        return found;
    for (int index = 0; index < configuration->channelGroupCount(); ++index) {
        for (CPhasor* function : scanGroup(configuration->channelGroup(index), scanMask())) {
            for (const sMeterChoice& meter : function->schema().meters()) {
                if (function->hasType(meter.typeMask))
                    found.push_back({function, meter.index, function->GetMeterName(meter)});
            }
        }
    }
    return found;
}

QString cGridrefMeter::nameOf(CFiler& model, const CrefMeter& reference) const
{
    const CVoranCfg* configuration = configurationOf(model);
    const CPhasor* function = reference.function;
    if (!configuration || !function || !function->GetParent() ||
        function->GetParent()->GetDspIndex() >= configuration->channelGroupCount())
        return {};
    const sMeterChoice* meter = meterOf(*function, reference.meter);
    return meter ? function->GetMeterName(*meter) : QString();
}

int cGridrefMeter::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CrefMeter* reference = referenceIn(model);
    text = reference ? nameOf(model, *reference) : QString();
    if (text.isEmpty())
        text = cell_text::unassigned;
    return 0;
}

unsigned cGridrefMeter::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CrefMeter* reference = referenceIn(model);
    if (!reference)
        return 0;
    if (text.isEmpty() || text.compare(cell_text::unassigned, Qt::CaseInsensitive) == 0) {
        const bool wasSet = reference->function != nullptr;
        reference->function = nullptr;
        reference->meter = CrefMeter::unassigned;
        text = cell_text::unassigned;
        return Accepted | Normalised | (wasSet ? unsigned(Changed) : 0u);
    }
    for (const Candidate& candidate : candidates(model, reference, false)) {
        if (candidate.name.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        const bool changed = reference->function != candidate.function || reference->meter != candidate.meter;
        reference->function = candidate.function;
        reference->meter = candidate.meter;
        text = candidate.name;
        return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
    }
    return 0;
}

std::optional<QStringList> cGridrefMeter::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const CrefMeter* reference = referenceIn(model);
    if (!reference)
        return std::nullopt;
    return choicesOf(candidates(model, reference, true));
}

} // namespace zek::cfgedit
