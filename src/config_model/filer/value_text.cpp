#include "config_model/filer/value_text.h"

#include "platform/core/text.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace zek::voran {

template <>
bool valueFromText<bool>(const QString& text)
{
    return leadingInt(text) != 0;
}

template <>
int valueFromText<int>(const QString& text)
{
    return leadingInt(text);
}

template <>
unsigned valueFromText<unsigned>(const QString& text)
{
    return static_cast<unsigned>(leadingInt64(text));
}

template <>
float valueFromText<float>(const QString& text)
{
    return static_cast<float>(leadingDouble(text));
}

template <>
double valueFromText<double>(const QString& text)
{
    return leadingDouble(text);
}

template <>
QString valueFromText<QString>(const QString& text)
{
    return text;
}

template <>
uIPAddress valueFromText<uIPAddress>(const QString& text)
{
    constexpr int longestAddress = 15;
    constexpr int octetCount = 4;

    const QStringList octets = text.left(longestAddress).split('.', Qt::SkipEmptyParts);
    if (octets.size() < octetCount)
        return {};

    uIPAddress address;
    for (const QString& octet : octets.first(octetCount))
        address.value = address.value << 8 | static_cast<std::uint8_t>(leadingInt(octet));
    return address;
}

namespace {

/// A whole number, also when written with a fraction of zeros ("60.0"), as a recorder may write one.
std::optional<std::int64_t> integerOf(const QString& text)
{
    if (const std::optional<std::int64_t> value = parseInt(text))
        return value;
    constexpr double beyond = 0x1p63;
    const std::optional<double> value = parseDouble(text);
    if (!value || std::trunc(*value) != *value || std::abs(*value) >= beyond)
        return std::nullopt;
    return std::int64_t(*value);
}

} // namespace

template <>
std::optional<bool> parsedValue<bool>(const QString& text)
{
    const std::optional<std::int64_t> value = integerOf(text);
    return value ? std::optional(*value != 0) : std::nullopt;
}

template <>
std::optional<int> parsedValue<int>(const QString& text)
{
    using Limits = std::numeric_limits<int>;
    const std::optional<std::int64_t> value = integerOf(text);
    if (!value || *value < Limits::min() || *value > Limits::max())
        return std::nullopt;
    return int(*value);
}

template <>
std::optional<unsigned> parsedValue<unsigned>(const QString& text)
{
    // A negative number that fits the word is taken as its bits, as a recorder that writes it signed means it.
    const std::optional<std::int64_t> value = integerOf(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<unsigned>::max())
        return std::nullopt;
    return static_cast<unsigned>(*value);
}

template <>
std::optional<float> parsedValue<float>(const QString& text)
{
    const std::optional<double> value = parseDouble(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

template <>
std::optional<double> parsedValue<double>(const QString& text)
{
    return parseDouble(text);
}

template <>
std::optional<QString> parsedValue<QString>(const QString& text)
{
    return text;
}

template <>
std::optional<uIPAddress> parsedValue<uIPAddress>(const QString& text)
{
    constexpr int octetCount = 4;
    constexpr std::int64_t largestOctet = 255;

    const QStringList octets = text.split('.');
    if (octets.size() != octetCount)
        return std::nullopt;
    uIPAddress address;
    for (const QString& octet : octets) {
        const std::optional<std::int64_t> value = parseInt(octet);
        if (!value || *value < 0 || *value > largestOctet)
            return std::nullopt;
        address.value = address.value << 8 | static_cast<std::uint32_t>(*value);
    }
    return address;
}

QString valueText(bool value)
{
    return value ? "1" : "0";
}

QString valueText(int value)
{
    return QString::number(value);
}

QString valueText(unsigned value)
{
    return QString::number(value);
}

QString valueText(double value)
{
    static_assert(writtenFloatDigits == 7, "the pattern below writes seven digits");
    return format("%.7g", value);
}

QString valueText(const QString& value)
{
    return value;
}

QString valueText(uIPAddress address)
{
    const auto octet = [address](int shift) { return address.value >> shift & 0xFF; };
    return format("%d.%d.%d.%d", octet(24), octet(16), octet(8), octet(0));
}

} // namespace zek::voran
