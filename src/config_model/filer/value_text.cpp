#include "config_model/filer/value_text.h"

#include "platform/core/text.h"

#include <QStringList>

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
