#include "plugins/config_editor/views/analog/scale_rules.h"

#include "config_model/filer/value_text.h"

#include <cmath>

namespace zek::cfgedit {

using namespace voran;

namespace {

/// The types whose scales are in amperes.
constexpr TypeFlags currentTypes = type_mask::current | type_mask::currentSum | type_mask::currentSequence;

} // namespace

cModuleType scalingModule(const CAnalogCfg& function, const QString& standIn)
{
    cModuleType module;
    if (!module.SetModuleType(function.moduleType.GetModuleType()))
        module.DecodeString(standIn);
    return module;
}

bool isCurrentInput(const CAnalogCfg& function)
{
    return function.hasType(currentTypes);
}

bool isACInput(const CAnalogCfg& function)
{
    return function.hasType(type_mask::acAnalog);
}

void applyACDefaults(cScale& scale, const CAnalogCfg& function, const cModuleType& module)
{
    const bool current = isCurrentInput(function);
    if (!module.IsValid() || !module.IsProgrammed())
        scale.secUnit = current ? "A" : "V";
    scale.priUnit = function.GetPriUnit();
    if (scale.sec1 == 0)
        scale.sec1 = module.GetNominalValue();
    if (scale.secUnit.isEmpty())
        scale.secUnit = module.GetUnits();
    if (scale.secUnit.isEmpty() && !scale.priUnit.isEmpty())
        scale.secUnit = scale.priUnit.right(1);
    if (scale.fullScale == 0)
        scale.fullScale = module.GetMaxValue() > 0 ? module.GetMaxValue() : scale.sec1;
    if (scale.pri1 < 0.01f) {
        // Voltages are primary kilovolts over secondary volts, rounded once to single precision (69 V is 0.069 kV).
        scale.pri1 = current ? scale.sec1 : static_cast<float>(scale.sec1 * 0.001);
        scale.pri2 = -scale.pri1;
    }
}

void applyDCDefaults(cScale& scale, const CAnalogCfg& function, const cModuleType& module)
{
    scale.priUnit = function.GetPriUnit();
    if (scale.sec1 == 0 && scale.sec2 == 0) {
        scale.sec1 = module.GetMinValue();
        scale.sec2 = module.GetMaxValue();
    }
    if (scale.secUnit.isEmpty())
        scale.secUnit = module.GetUnits();
    if (scale.fullScale == 0) {
        scale.fullScale =
            module.GetMaxValue() > 0 ? module.GetMaxValue() : std::max(std::abs(scale.sec1), std::abs(scale.sec2));
    }
}

std::optional<ValueRange> acFullScaleCheck(const QString& secondaryUnit)
{
    if (secondaryUnit == "V")
        return ValueRange{0.07, 700};
    if (secondaryUnit == "mV")
        return ValueRange{70, 700000};
    return std::nullopt;
}

ValueRange acFullScaleClamp(const QString& secondaryUnit)
{
    return secondaryUnit == "mV" ? ValueRange{70, 700000} : ValueRange{0.7, 700};
}

std::optional<ValueRange> dcFullScaleCheck(const QString& secondaryUnit)
{
    if (secondaryUnit == "V")
        return ValueRange{0.1, 1000};
    if (secondaryUnit == "mV")
        return ValueRange{100, 1000000};
    return std::nullopt;
}

bool dcPointsApart(double secondary1, double secondary2, double fullScale)
{
    return std::abs(secondary1 - secondary2) >= fullScale * 0.05 - 0.01;
}

QString dcSeparationMessage(double fullScale, const QString& secondaryUnit)
{
    return QString("Secondary Points must be separated by at least 2.5% of full scale, or %1 %2.")
        .arg(QString::number(fullScale * 0.05, 'g', 6), secondaryUnit.left(31));
}

QString scaleNumberText(double value, int shortDigits)
{
    const QString shortText = QString::number(value, 'g', shortDigits);
    // The fields hold single-precision numbers, so that is the precision that must survive.
    if (static_cast<float>(shortText.toDouble()) == static_cast<float>(value))
        return shortText;
    return QString::number(value, 'g', 7);
}

double scaleNumberFrom(const QString& text)
{
    return valueFromText<double>(text.trimmed());
}

} // namespace zek::cfgedit
