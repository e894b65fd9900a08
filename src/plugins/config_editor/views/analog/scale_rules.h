// What the scaling dialogs do to a scale before and while it is edited: defaults, limits and number texts.
#pragma once

#include "config_model/fields/module_type.h"
#include "config_model/functions/analog_cfg.h"

#include <optional>

namespace zek::cfgedit {

struct ValueRange {
    double minimum;
    double maximum;

    /// In single precision, as the scale holds its numbers, so that a typed 0.01 lies within 0.01 to 1.
    bool contains(double value) const
    {
        const auto single = static_cast<float>(value);
        return single >= static_cast<float>(minimum) && single <= static_cast<float>(maximum);
    }
    double clamp(double value) const { return std::clamp(value, minimum, maximum); }
};

/// The stand-ins for a function whose module text names no known module.
inline constexpr char acStandInModule[] = "*,*,0,10,*,100,0,0";
inline constexpr char dcStandInModule[] = "*,*,0,10,mA,100,0,0";

/// The module named by the function's module text, or the stand-in decoded.
voran::cModuleType scalingModule(const voran::CAnalogCfg& function, const QString& standIn);

bool isCurrentInput(const voran::CAnalogCfg& function);
bool isACInput(const voran::CAnalogCfg& function);

/// Fills what an AC scale still lacks from the module and the function.
void applyACDefaults(voran::cScale& scale, const voran::CAnalogCfg& function, const voran::cModuleType& module);
/// The same for a DC scale. The module's limits replace the secondary points only when both are 0, so a valid scale
/// with one point at 0 stays as it is.
void applyDCDefaults(voran::cScale& scale, const voran::CAnalogCfg& function, const voran::cModuleType& module);

/// What OK accepts for an AC full scale; nothing for units without a limit.
std::optional<ValueRange> acFullScaleCheck(const QString& secondaryUnit);
/// Where a full scale typed into the AC dialog is clamped on leaving the field.
ValueRange acFullScaleClamp(const QString& secondaryUnit);
inline constexpr ValueRange acPrimaryRange{0.01, 10000};
/// What OK accepts for a DC full scale; nothing for units without a limit.
std::optional<ValueRange> dcFullScaleCheck(const QString& secondaryUnit);

/// The DC points must lie 5 % of the full scale apart (the message speaks of 2.5 % of the span).
bool dcPointsApart(double secondary1, double secondary2, double fullScale);
QString dcSeparationMessage(double fullScale, const QString& secondaryUnit);

/// The number with `shortDigits` significant digits, or with seven where so few would change it.
QString scaleNumberText(double value, int shortDigits);
/// The number in a field: text that is no number reads as 0.
double scaleNumberFrom(const QString& text);

} // namespace zek::cfgedit
