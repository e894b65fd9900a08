#include "plugins/config_editor/cells/reference/function_scan.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/group/voran_dsp_cfg.h"

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

cVoranDspCfg* groupOf(CFiler& model)
{
    if (auto* group = dynamic_cast<cVoranDspCfg*>(&model))
        return group;
    if (auto* function = dynamic_cast<CPhasor*>(&model))
        return function->GetParent();
    if (auto* element = dynamic_cast<CElementName*>(&model))
        return element->GetParent();
    return nullptr;
}

std::vector<CPhasor*> scanGroup(const cVoranDspCfg& group, TypeFlags mask)
{
    cPhasorScan scan(group, mask);
    return {scan.begin(), scan.end()};
}

bool isListed(const CPhasor& function)
{
    const cVoranDspCfg* group = function.GetParent();
    return group &&
           std::ranges::any_of(group->functions(), [&](const auto& owned) { return owned.get() == &function; });
}

const CPhasor* originalOf(const CPhasor& function)
{
    if (isListed(function))
        return &function;
    const cVoranDspCfg* group = function.GetParent();
    return group ? group->GetIndexedPhasorAddress(function.functionClass(), function.GetChannelIndex()) : nullptr;
}

bool mayFeed(const CPhasor& candidate, const CFiler& model)
{
    const auto* function = dynamic_cast<const CPhasor*>(&model);
    if (!function)
        return true;
    if (&candidate == function || &candidate == originalOf(*function))
        return false;
    if (candidate.functionClass() != function->functionClass())
        return true;
    return candidate.IsValidChannel() && function->IsValidChannel() &&
           candidate.GetChannelNumber() < function->GetChannelNumber();
}

} // namespace zek::cfgedit
