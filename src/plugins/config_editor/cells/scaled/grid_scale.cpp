#include "plugins/config_editor/cells/scaled/grid_scale.h"

#include "config_model/functions/analog_cfg.h"

#include <cmath>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr float coincident = 0.001f;
constexpr double milli = 0.001;

/// Brings an analog input's scale in line with its module before the ratio is shown.
void fitToModule(CAnalogCfg& input)
{
    const cModuleType& module = input.moduleType;
    cScale& scale = input.scale;
    const bool dc = input.hasType(type_mask::dc);
    if (module.IsProgrammed()) {
        if (scale.secUnit.isEmpty())
            scale.secUnit = dc ? "mA" : "V";
        return;
    }
    scale.fullScale = module.GetMaxValue();
    scale.secUnit = module.GetUnits();
    if (dc && scale.secUnit.isEmpty())
        scale.secUnit = "mA";
    const bool secondaryCoincides = std::fabs(scale.sec1 - scale.sec2) < coincident;
    const bool primaryCoincides = std::fabs(scale.pri1 - scale.pri2) < coincident;
    if (dc) {
        if (secondaryCoincides || scale.sec1 > scale.fullScale || scale.sec2 > scale.fullScale) {
            scale.sec1 = module.GetMinValue();
            scale.sec2 = module.GetNominalValue();
        }
        if (primaryCoincides) {
            scale.pri1 = scale.sec1;
            scale.pri2 = scale.sec2;
            scale.priUnit = scale.secUnit;
        }
        return;
    }
    if (secondaryCoincides || scale.sec1 > scale.fullScale || scale.sec2 < -scale.fullScale) {
        scale.sec1 = module.GetNominalValue();
        scale.sec2 = -module.GetNominalValue();
    }
    if (primaryCoincides) {
        const double factor = scale.priUnit != scale.secUnit ? milli : 1;
        scale.pri1 = static_cast<float>(scale.sec1 * factor);
        scale.pri2 = static_cast<float>(scale.sec2 * factor);
    }
}

} // namespace

int cGridScale::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    text.clear();
    if (auto* input = dynamic_cast<CAnalogCfg*>(&model)) {
        if (input->moduleType.IsValid()) {
            fitToModule(*input);
            text = input->scale.FormatRatioUnits();
        }
    } else if (const CPhasor* function = functionOf(model)) {
        // Derived functions work their scale out from their inputs each time.
        if (const std::optional<cScale> scale = function->GetpScale())
            text = scale->FormatRatioUnits();
    }
    return text.isEmpty() ? 1 : 0;
}

unsigned cGridScale::SetText(CFiler& /*model*/, QString& /*text*/, CFiler* /*context*/)
{
    return Accepted;
}

int cGridScale::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const int alignment = GetText(model, text, state);
    state |= Changed;
    return alignment;
}

} // namespace zek::cfgedit
