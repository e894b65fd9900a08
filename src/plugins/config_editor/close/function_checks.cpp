#include "plugins/config_editor/close/function_checks.h"

#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

#include <functional>

namespace zek::cfgedit {

namespace {

const QString incompleteScales =
    "Scale factors have not been completely specified for the functions identified below.  Saving now will cause "
    "these functions to be removed from the configuration.";
const QString noChannels = "The following functions have no channel numbers assigned to them.  Saving at this point "
                           "will cause these functions to be removed from the configuration.";
const QString undefinedInputs = "The functions identified below do not have all of their inputs assigned.  Saving at "
                                "this point will cause these functions to deliver unpredictable results.";

/// Every function but frequency.
constexpr voran::TypeFlags allButFrequency = 0xFBFFFFF0;

QStringList functionsWhere(const voran::CVoranCfg& cfg, voran::TypeFlags mask,
                           const std::function<bool(const voran::CPhasor&)>& fails)
{
    QStringList names;
    for (int group = 0; group < cfg.channelGroupCount(); ++group) {
        for (voran::CPhasor* function : voran::cPhasorScan(cfg.channelGroup(group), mask)) {
            if (cfg.IsClassSupported(function->functionClass()) && fails(*function))
                names << function->GetName();
        }
    }
    return names;
}

} // namespace

std::vector<FunctionCheck> checkFunctions(const voran::CVoranCfg& cfg)
{
    const std::array checks{
        FunctionCheck{incompleteScales, functionsWhere(cfg, voran::type_mask::analog,
                                                       [](const voran::CPhasor& function) {
                                                           const auto scale = function.GetpScale();
                                                           return !scale || !scale->IsValid();
                                                       })},
        FunctionCheck{noChannels,
                      functionsWhere(cfg, allButFrequency,
                                     [](const voran::CPhasor& function) { return !function.IsValidChannel(); })},
        FunctionCheck{undefinedInputs,
                      functionsWhere(cfg, voran::type_mask::all,
                                     [](const voran::CPhasor& function) { return !function.AreInputsDefined(); })},
    };
    std::vector<FunctionCheck> found;
    for (const FunctionCheck& check : checks) {
        if (!check.functions.isEmpty())
            found.push_back(check);
    }
    return found;
}

} // namespace zek::cfgedit
