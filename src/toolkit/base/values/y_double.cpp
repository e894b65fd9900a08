#include "toolkit/base/values/y_double.h"

#include "platform/core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace zek {

namespace {

struct Prefix {
    /// The smallest magnitude that gets this prefix.
    double from;
    double scale;
    /// Written out, as dividing by the scale would round some labels differently.
    double reciprocal;
    char letter;

    bool isNone() const { return letter == ' '; }
};

constexpr Prefix NoPrefix = {0.0, 1.0, 1.0, ' '};
constexpr double LargestMilli = 1e-3;
constexpr double SmallestKilo = 1e3;
constexpr int MostDecimals = 40;

/// From the largest down. Fractions keep up to three leading zeros before they move to the next prefix.
constexpr Prefix Prefixes[] = {
    {1e15, 1e15, 1e-15, 'P'},  {1e12, 1e12, 1e-12, 'T'}, {1e9, 1e9, 1e-9, 'G'},  {1e6, 1e6, 1e-6, 'M'},
    {1e3, 1e3, 1e-3, 'k'},     {1e-6, 1e-3, 1e3, 'm'},   {1e-9, 1e-6, 1e6, 'u'}, {1e-12, 1e-9, 999999999.9999999, 'n'},
    {1e-15, 1e-12, 1e12, 'p'},
};

enum class Decimals { OneMoreWithPrefix, Fixed };

Prefix prefixFor(double magnitude)
{
    if (!std::isfinite(magnitude) || (magnitude > LargestMilli && magnitude < SmallestKilo))
        return NoPrefix;
    for (const Prefix& prefix : Prefixes) {
        if (magnitude >= prefix.from)
            return prefix;
    }
    return NoPrefix;
}

QString formatNumber(double number, int precision, const Prefix& prefix, Decimals decimals)
{
    const bool oneMore = decimals == Decimals::OneMoreWithPrefix && !prefix.isNone();
    return format("%.*f", std::clamp(precision + (oneMore ? 1 : 0), 0, MostDecimals), number);
}

/// Whether a few thousandths, which get no prefix, would show as nothing but zeros.
bool roundsAwayToZero(double magnitude, int precision)
{
    return magnitude > LargestMilli && magnitude < 10 * LargestMilli && magnitude < 0.5 * std::pow(10.0, -precision);
}

QString valueLabel(double value, int precision, Decimals decimals)
{
    if (!std::isfinite(value))
        return " ";
    const double magnitude = std::abs(value);
    const bool asMilli = decimals == Decimals::Fixed && roundsAwayToZero(magnitude, precision);
    const Prefix prefix = prefixFor(asMilli ? LargestMilli : magnitude);
    const QString number = formatNumber(value * prefix.reciprocal, precision, prefix, decimals);
    return prefix.isNone() ? number : number + prefix.letter;
}

QString rangeLabel(double value, int precision, double low, double high, Decimals decimals)
{
    if (!std::isfinite(value))
        return " ";
    const Prefix prefix = prefixFor(std::max(std::abs(low), std::abs(high)));
    return formatNumber(value / prefix.scale, precision, prefix, decimals) + (value == 0.0 ? ' ' : prefix.letter);
}

} // namespace

double YDouble::valueOf(const QString& text)
{
    // Also reads what `toString` writes for the values that are not finite.
    const QString word = text.trimmed().toUpper();
    if (word.startsWith("NAN"))
        return NaN;
    if (word.startsWith("INF") || word.startsWith("+INF"))
        return POSITIVE_INFINITY;
    return word.startsWith("-INF") ? NEGATIVE_INFINITY : leadingDouble(text);
}

YDouble YDouble::add(const YDouble& other) const
{
    return YDouble(isFinite(m_value) && isFinite(other.m_value) ? m_value + other.m_value : NaN);
}

int YDouble::truncate(double value)
{
    using Limits = std::numeric_limits<int>;
    return isNaN(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString YDouble::toString(double value)
{
    if (isNaN(value))
        return "NaN";
    if (isInfinite(value))
        return value > 0 ? "+INF" : "-INF";

    static const QRegularExpression trailingZeros(R"((\.\d+?)0+(?=e|$))");
    return QString::asprintf("%#.12g", value).replace(trailingZeros, "\\1");
}

QString YDouble::toLabel(double value, int precision)
{
    return valueLabel(value, precision, Decimals::OneMoreWithPrefix);
}

QString YDouble::toLabel(double value, int precision, double low, double high)
{
    return rangeLabel(value, precision, low, high, Decimals::OneMoreWithPrefix);
}

QString YDouble::toLabelFixed(double value, int precision)
{
    return valueLabel(value, precision, Decimals::Fixed);
}

QString YDouble::toLabelFixed(double value, int precision, double low, double high)
{
    return rangeLabel(value, precision, low, high, Decimals::Fixed);
}

} // namespace zek
