// The text forms of the plain values of a settings file.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>

namespace zek::voran {

/// An IPv4 address with its first octet in the most significant byte.
struct uIPAddress {
    std::uint32_t value = 0;

    bool operator==(const uIPAddress&) const = default;
};

/// The significant digits that a number of a settings file is written with.
inline constexpr int writtenFloatDigits = 7;

/// The value of a text that reads whole as one, blanks around it aside; nothing for any other text, such as an empty
/// one, one with letters after the digits, or a number beyond the type's range. This is how a file's values are read.
template <typename Value>
std::optional<Value> parsedValue(const QString& text)
{
    static_assert(std::is_enum_v<Value>, "a key cannot hold this type");
    const auto value = parsedValue<std::underlying_type_t<Value>>(text);
    return value ? std::optional(static_cast<Value>(*value)) : std::nullopt;
}

template <>
std::optional<bool> parsedValue<bool>(const QString& text);
template <>
std::optional<int> parsedValue<int>(const QString& text);
template <>
std::optional<unsigned> parsedValue<unsigned>(const QString& text);
template <>
std::optional<float> parsedValue<float>(const QString& text);
template <>
std::optional<double> parsedValue<double>(const QString& text);
template <>
std::optional<QString> parsedValue<QString>(const QString& text);
template <>
std::optional<uIPAddress> parsedValue<uIPAddress>(const QString& text);

/// For what the user types into a dialog: a text that is no number gives 0.
template <typename Value>
Value valueFromText(const QString& text)
{
    static_assert(std::is_enum_v<Value>, "a key cannot hold this type");
    return static_cast<Value>(valueFromText<std::underlying_type_t<Value>>(text));
}

template <>
bool valueFromText<bool>(const QString& text);
template <>
int valueFromText<int>(const QString& text);
template <>
unsigned valueFromText<unsigned>(const QString& text);
template <>
float valueFromText<float>(const QString& text);
template <>
double valueFromText<double>(const QString& text);
template <>
QString valueFromText<QString>(const QString& text);
template <>
uIPAddress valueFromText<uIPAddress>(const QString& text);

QString valueText(bool value);
QString valueText(int value);
QString valueText(unsigned value);
/// Seven significant digits.
QString valueText(double value);
QString valueText(const QString& value);
QString valueText(uIPAddress address);

template <typename Enum>
requires std::is_enum_v<Enum> QString valueText(Enum value)
{
    return valueText(static_cast<std::underlying_type_t<Enum>>(value));
}

} // namespace zek::voran
