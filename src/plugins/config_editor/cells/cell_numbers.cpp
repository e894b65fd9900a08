#include "plugins/config_editor/cells/cell_numbers.h"

#include <charconv>
#include <string>

namespace zek::cfgedit {

namespace {

/// The length of the leading number; 0 when there is none.
qsizetype numberLength(QStringView text, bool withFraction, qsizetype& start)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const qsizetype digitsFrom = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    qsizetype digits = at - digitsFrom;
    if (withFraction && at < text.size() && text[at] == '.') {
        ++at;
        const qsizetype fractionFrom = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        digits += at - fractionFrom;
    }
    if (digits == 0)
        return 0;
    if (withFraction && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const qsizetype exponentDigits = exponent;
        while (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9')
            ++exponent;
        if (exponent > exponentDigits)
            at = exponent;
    }
    return at - start;
}

/// The number that fills the text but for blanks around it; empty when the text holds anything else.
QStringView wholeNumber(QStringView text, bool withFraction)
{
    const QStringView trimmed = text.trimmed();
    qsizetype start = 0;
    const qsizetype length = numberLength(trimmed, withFraction, start);
    return length > 0 && length == trimmed.size() ? trimmed : QStringView();
}

} // namespace

std::optional<long long> wholeInt(QStringView text)
{
    const QStringView number = wholeNumber(text, false);
    if (number.isEmpty())
        return std::nullopt;
    bool ok = false;
    const long long value = number.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> wholeFloat(QStringView text)
{
    const QStringView number = wholeNumber(text, true);
    if (number.isEmpty())
        return std::nullopt;
    std::string digits = number.toString().toStdString();
    if (digits.front() == '+')
        digits.erase(digits.begin());
    // Whatever the user's locale, settings are written with a full stop.
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

QString formatG(double value, int digits)
{
    return QString::asprintf("%.*g", digits, value);
}

QString formatFixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

} // namespace zek::cfgedit
