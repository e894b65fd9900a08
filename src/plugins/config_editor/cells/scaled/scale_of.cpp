#include "plugins/config_editor/cells/scaled/scale_of.h"

#include "config_model/functions/analog_cfg.h"

namespace zek::cfgedit {

std::optional<voran::cScale> scaleOf(const voran::CFiler& model)
{
    if (const auto* analog = dynamic_cast<const voran::CAnalogCfg*>(&model))
        return analog->scale;
    if (const auto* function = dynamic_cast<const voran::CPhasor*>(&model))
        return function->GetpScale();
    return std::nullopt;
}

} // namespace zek::cfgedit
