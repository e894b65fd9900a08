// Text at the program's borders: the Windows-1252 code page, and numbers that never follow the locale.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <fmt/printf.h>

#include <cstdint>
#include <optional>
#include <type_traits>

namespace zek {

/// Every byte has a character, so decoding and encoding again gives the same bytes.
QString fromAnsi(QByteArrayView bytes);
/// A character that the code page lacks becomes '?'.
QByteArray toAnsi(QStringView text);
/// Every character of the text is in the code page, so that it is written as it stands.
bool fitsAnsi(QStringView text);

/// The number at the start of a text, after any white space; 0 when there is none. Integers saturate.
int leadingInt(QStringView text);
std::int64_t leadingInt64(QStringView text);
double leadingDouble(QStringView text);
/// The same number from Latin-1 bytes, without making a string of them: for reading many numbers.
double leadingLatin1Double(QByteArrayView latin1);
/// The whole text as a finite number, with blanks around it and a plus sign allowed; nothing for anything else.
std::optional<double> parseLatin1Double(QByteArrayView latin1);

/// The number that the whole text is, white space around it aside. Infinities and NaN are not numbers.
std::optional<std::int64_t> parseInt(QStringView text);
/// The whole text as a decimal number, a minus sign perhaps before it and nothing else: no blank, no plus sign and no
/// other base, so that "010" is ten. For the words of a command or a variable, where anything else is no number.
std::optional<std::int64_t> parseDecimal(QByteArrayView text);
std::optional<double> parseDouble(QStringView text);

/// "Jan" to "Dec" for 1 to 12; empty otherwise.
QString monthAbbreviation(int month);

inline bool equalsIgnoreCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace detail {
template <typename T>
decltype(auto) printfArgument(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, const char*>)
        return static_cast<const char*>(value);
    else if constexpr (std::is_convertible_v<const T&, QString>)
        return QString(value).toStdString();
    else if constexpr (std::is_enum_v<T>)
        return +static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}
} // namespace detail

/// Type-safe printf; "%s" takes a QString. The pattern is UTF-8 and must be the program's own, never outside text.
/// Throws fmt::format_error when an argument is missing or of the wrong kind.
template <typename... Args>
QString format(const char* pattern, const Args&... args)
{
    return QString::fromStdString(fmt::sprintf(pattern, detail::printfArgument(args)...));
}

} // namespace zek
