#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace zek {
namespace {

/// Windows-1252 is Latin-1 except from 0x80 to 0x9F. Its five unassigned bytes keep their own code.
constexpr char16_t firstSpecial = 0x80;
constexpr std::array<char16_t, 32> specials = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isSpecial(char16_t code)
{
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

/// The text as std::from_chars wants it: no white space and no plus sign.
QByteArray numberText(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith('+') && !text.mid(1).startsWith('-'))
        text = text.mid(1);
    return text.toLatin1();
}

/// What QChar::isSpace says of the Latin-1 character.
bool isLatin1Space(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code == ' ' || (code >= '\t' && code <= '\r') || code == 0x85 || code == 0xA0;
}

template <typename T>
std::optional<T> parseWhole(QStringView text)
{
    const QByteArray digits = numberText(text);
    T value{};
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value);
    if (error != std::errc() || end != digits.cend())
        return std::nullopt;
    return value;
}

} // namespace

QString fromAnsi(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isSpecial(character.unicode()))
            character = specials[character.unicode() - firstSpecial];
    }
    return text;
}

QByteArray toAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [](QChar character) {
        const char16_t code = character.unicode();
        if (code <= 0xFF && !isSpecial(code))
            return char(code);
        const auto special = std::ranges::find(specials, code);
        return special == specials.end() ? '?' : char(firstSpecial + (special - specials.begin()));
    });
    return bytes;
}

bool fitsAnsi(QStringView text)
{
    return fromAnsi(toAnsi(text)) == text;
}

int leadingInt(QStringView text)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(leadingInt64(text), Limits::min(), Limits::max()));
}

std::int64_t leadingInt64(QStringView text)
{
    using Limits = std::numeric_limits<std::int64_t>;
    const QByteArray digits = numberText(text);
    std::int64_t value = 0;
    if (std::from_chars(digits.cbegin(), digits.cend(), value).ec == std::errc::result_out_of_range)
        return digits.startsWith('-') ? Limits::min() : Limits::max();
    return value;
}

double leadingDouble(QStringView text)
{
    const QByteArray digits = numberText(text);
    double value = 0;
    std::from_chars(digits.cbegin(), digits.cend(), value);
    return std::isfinite(value) ? value : 0;
}

namespace {

/// The number's characters without blanks around them and without a plus sign.
std::pair<const char*, const char*> latin1Number(QByteArrayView latin1)
{
    const char* first = latin1.begin();
    const char* last = latin1.end();
    while (first != last && isLatin1Space(*first))
        ++first;
    while (last != first && isLatin1Space(last[-1]))
        --last;
    if (first != last && *first == '+' && (last - first < 2 || first[1] != '-'))
        ++first;
    return {first, last};
}

} // namespace

double leadingLatin1Double(QByteArrayView latin1)
{
    const auto [first, last] = latin1Number(latin1);
    double value = 0;
    std::from_chars(first, last, value);
    return std::isfinite(value) ? value : 0;
}

std::optional<double> parseLatin1Double(QByteArrayView latin1)
{
    const auto [first, last] = latin1Number(latin1);
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseInt(QStringView text)
{
    return parseWhole<std::int64_t>(text);
}

std::optional<std::int64_t> parseDecimal(QByteArrayView text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (text.isEmpty() || error != std::errc() || end != text.end())
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(QStringView text)
{
    const auto value = parseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

QString monthAbbreviation(int month)
{
    constexpr std::array names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

} // namespace zek
