#include "plugins/config_editor/cells/reference/grid_i_channel_number.h"

#include "config_model/functions/summation_cfg.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "plugins/config_editor/cells/cell_numbers.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace zek::cfgedit {

using namespace voran;

std::pair<int, int> cGridiChannelNumber::summationSlots(const CPhasor& function, bool& related)
{
    // A summation may only feed summations with higher numbers, so its place lies between its inputs and its users.
    related = false;
    std::pair<int, int> span{1, INT_MAX};
    const auto* summation = dynamic_cast<const CSummationCfg*>(&function);
    const cVoranDspCfg* group = function.GetParent();
    if (!summation || !group)
        return span;
    for (const auto& input : summation->inputs) {
        if (const CPhasor* source = input.source.function; source && source->functionClass() == SummationClass) {
            related = true;
            span.first = std::max(span.first, source->GetChannelNumber() + 1);
        }
    }
    const CPhasor* self = originalOf(function);
    for (const CPhasor* other : group->placedFunctions(SummationClass)) {
        const auto* user = dynamic_cast<const CSummationCfg*>(other);
        if (!user || other == self)
            continue;
        for (const auto& input : user->inputs) {
            if (self && input.source.function == self) {
                related = true;
                span.second = std::min(span.second, other->GetChannelNumber() - 1);
            }
        }
    }
    return span;
}

int cGridiChannelNumber::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CPhasor* function = functionOf(model);
    if (function && function->IsValidChannel()) {
        text = QString::number(function->GetUserChannelNumber());
        return 1;
    }
    text = cell_text::undefined;
    return 0;
}

unsigned cGridiChannelNumber::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CPhasor* function = functionOf(model);
    cVoranDspCfg* group = function ? function->GetParent() : nullptr;
    if (!group)
        return 0;
    const int before = function->GetChannelNumber();
    const bool wasAssigned = function->IsValidChannel();
    const CPhasor* self = originalOf(*function);
    const auto restore = [&] {
        function->SetChannelNumber(before);
        unsigned ignored = 0;
        GetText(model, text, ignored);
    };
    function->SetChannelNumber(CPhasor::noChannel);
    if (text.trimmed().isEmpty() || text.compare(cell_text::undefined, Qt::CaseInsensitive) == 0) {
        text = cell_text::undefined;
        return wasAssigned ? Accepted | Normalised | ChannelChanged | Changed : Accepted | Normalised;
    }
    const std::optional<long long> typed = wholeInt(text);
    if (!typed || *typed < 0 || *typed > std::numeric_limits<int>::max()) {
        restore();
        return 0;
    }
    function->SetUserChannelNumber(static_cast<int>(*typed));
    const int wanted = function->GetChannelNumber();
    if (wasAssigned && wanted == before) {
        restore();
        return Accepted | Normalised;
    }
    if (!function->IsValidChannel(wanted)) {
        restore();
        return 0;
    }
    const CPhasor* occupant = group->GetIndexedPhasorAddress(function->functionClass(), wanted - 1);
    if (occupant && occupant != function && occupant != self) {
        restore();
        return Normalised;
    }
    unsigned ignored = 0;
    GetText(model, text, ignored);
    return Accepted | Normalised | ChannelChanged | Changed;
}

std::optional<QStringList> cGridiChannelNumber::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const CPhasor* function = functionOf(model);
    const cVoranDspCfg* group = function ? function->GetParent() : nullptr;
    if (!group)
        return std::nullopt;
    bool related = false;
    const std::pair<int, int> span = summationSlots(*function, related);
    QStringList choices;
    if (!related)
        choices.append(cell_text::undefined);
    const CPhasor* self = originalOf(*function);
    const int count = function->GetDspFunctionCount();
    for (int slot = std::max(1, span.first); slot <= std::min(count, span.second); ++slot) {
        const CPhasor* occupant = group->GetIndexedPhasorAddress(function->functionClass(), slot - 1);
        if (!occupant || occupant == function || occupant == self)
            choices.append(QString::number(function->GetUserChannelNumber(slot)));
    }
    return choices;
}

} // namespace zek::cfgedit
