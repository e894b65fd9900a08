#include "config_model/functions/base/scale.h"

#include "config_model/filer/value_text.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace zek::voran {

namespace {

/// Two points closer than this do not define a line.
constexpr float smallestSpan = 0.01f;

/// How many volts or amperes the unit is.
std::optional<double> baseUnitsOf(const QString& unit)
{
    static const QHash<QString, double> factors{{"V", 1},    {"A", 1},    {"kV", 1e3},  {"kA", 1e3},
                                                {"MV", 1e6}, {"MA", 1e6}, {"mV", 1e-3}, {"mA", 1e-3}};
    const auto found = factors.find(unit);
    return found == factors.end() ? std::nullopt : std::optional(*found);
}

bool isKiloUnit(const QString& unit)
{
    return unit.compare("kV", Qt::CaseInsensitive) == 0 || unit.compare("kA", Qt::CaseInsensitive) == 0;
}

/// The power of ten that turns the scale's primary unit into kilovolts.
int kilovoltExponent(const cScale& voltage)
{
    return voltage.priUnit == "V" ? -3 : voltage.priUnit == "MV" ? 3 : 0;
}

/// The power of ten that turns the scale's primary unit into kiloamperes.
int kiloampereExponent(const cScale& current)
{
    return current.priUnit == "A" ? -3 : current.priUnit == "mA" ? -6 : 0;
}

double primarySpan(const cScale& scale)
{
    return static_cast<double>(scale.pri1) - scale.pri2;
}

double secondarySpan(const cScale& scale)
{
    return static_cast<double>(scale.sec1) - scale.sec2;
}

} // namespace

void cScale::Initialize()
{
    pri1 = sec1 = pri2 = sec2 = fullScale = 0;
}

bool cScale::IsValid() const
{
    return std::abs(pri1 - pri2) > smallestSpan && std::abs(sec1 - sec2) > smallestSpan && !secUnit.isEmpty() &&
           fullScale > 0;
}

bool cScale::CopyFrom(const cScale& other)
{
    const bool differs = *this != other;
    *this = other;
    return differs;
}

double cScale::GetSecToPriScale() const
{
    return primarySpan(*this) / secondarySpan(*this);
}

double cScale::GetBaseScale() const
{
    // Older files spell the primary kilo units with a capital.
    const std::optional<double> primary = isKiloUnit(priUnit) ? 1e3 : baseUnitsOf(priUnit);
    const std::optional<double> secondary = baseUnitsOf(secUnit);
    return IsValid() && primary && secondary ? GetSecToPriScale() * *primary / *secondary : 1;
}

QString cScale::FormatRatio() const
{
    return IsValid() ? valueText(GetBaseScale()) : QString();
}

QString cScale::FormatRatioUnits() const
{
    return IsValid() ? valueText(GetSecToPriScale()) + ' ' + priUnit + '/' + secUnit : QString();
}

QString cScale::UpdateMagDlgItem(const QString& level, bool toPrimary) const
{
    if (!IsValid())
        return level;
    const auto value = valueFromText<double>(level);
    const double ratio = GetSecToPriScale();
    return valueText(toPrimary ? ratio * (value - sec1) + pri1 : (value - pri1) / ratio + sec1);
}

QString cScale::UpdateROCDlgItem(const QString& rate, bool toPrimary) const
{
    if (!IsValid())
        return rate;
    const auto value = valueFromText<double>(rate);
    return valueText(toPrimary ? value * GetSecToPriScale() : value / GetSecToPriScale());
}

QString cScale::UpdateMultDlgItem(const QString& factor, bool toPrimary, const cScale& other) const
{
    if (!IsValid() || !other.IsValid())
        return factor;
    const auto value = valueFromText<double>(factor);
    const double ratio = other.GetBaseScale() / GetBaseScale();
    return valueText(toPrimary ? value * ratio : value / ratio);
}

cScale impedanceScale(const cScale& voltage, const cScale& current)
{
    const int exponent = kilovoltExponent(voltage) - kiloampereExponent(current);
    const double primary = primarySpan(voltage) * secondarySpan(current);
    const double secondary = secondarySpan(voltage) * primarySpan(current);

    cScale scale;
    scale.pri1 = static_cast<float>(primary * std::pow(10.0, std::max(exponent, 0)));
    scale.sec1 = static_cast<float>(secondary * std::pow(10.0, std::max(-exponent, 0)));
    scale.fullScale = voltage.fullScale / current.fullScale;
    scale.priUnit = "Pri Ohm";
    scale.secUnit = "Sec Ohm";
    return scale;
}

cScale powerScale(const cScale& voltage, const cScale& current)
{
    const int exponent = kilovoltExponent(voltage) + kiloampereExponent(current);

    cScale scale;
    scale.pri1 = static_cast<float>(primarySpan(voltage) * primarySpan(current));
    scale.sec1 = static_cast<float>(secondarySpan(voltage) * secondarySpan(current) * std::pow(10.0, -exponent));
    scale.fullScale = voltage.fullScale * current.fullScale;
    scale.priUnit = "MVA";
    scale.secUnit = "VA";
    return scale;
}

} // namespace zek::voran
