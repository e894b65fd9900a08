#include "plugins/meters/meter_values.h"

#include <array>

namespace zek::meters {

namespace {

/// By unit index; 0xBA and 0xB0 of the recorder's code page are the ordinal and the degree sign.
const std::array<QString, 28> unitTexts{
    " ",   "V",  "A",    "mA", "mV",  "kV",  "MW", "MVAR", "Hz",      "ohms",    "\u00B0", "pu",  "%",   "W",
    "VAR", "VA", "kVAR", "kW", "kVA", "MVA", "kA", "MV",   "\u00BAC", "\u00BAF", "\u00BA", "kWh", "MWh", "undefined",
};

} // namespace

QString unitText(int unitIndex)
{
    return unitIndex >= 0 && unitIndex < std::ssize(unitTexts) ? unitTexts[std::size_t(unitIndex)] : unitTexts.back();
}

QString unitText(const linkwell::sMeterChanDef& definition, ShowAs showAs)
{
    return unitText(showAs == ShowAs::Primary ? definition.primaryUnit : definition.secondaryUnit);
}

std::optional<double> shownValue(const cMeterItem& item, ShowAs showAs, int commVersion)
{
    constexpr std::uint16_t inSecondary = 1;
    constexpr std::uint16_t inPrimary = 2;
    const linkwell::sMeterChanDef& definition = item.definition;
    const double offset = commVersion >= offsetsSinceVersion ? definition.offset() : 0.0;
    double value = item.value();
    if (showAs == ShowAs::Primary && definition.valueUnits == inSecondary)
        return value * definition.ratio + offset;
    if (showAs == ShowAs::Secondary && definition.valueUnits == inPrimary) {
        if (definition.ratio == 0)
            return std::nullopt;
        return (value - offset) / definition.ratio;
    }
    return value;
}

QString numberText(double value)
{
    constexpr int significantDigits = 7;
    return QString::number(value, 'g', significantDigits);
}

QString busyTitle(int step)
{
    constexpr char marks[] = ".oOo";
    return QStringLiteral("Metering ") + QChar(marks[step & 3]);
}

} // namespace zek::meters
