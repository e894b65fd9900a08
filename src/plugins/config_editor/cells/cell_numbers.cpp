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

} // namespace

long long leadingInt(QStringView text)
{
    qsizetype start = 0;
    const qsizetype length = numberLength(text, false, start);
    if (length == 0)
        return 0;
    bool ok = false;
    const long long value = text.sliced(start, length).toLongLong(&ok);
    return ok ? value : 0;
}

double leadingFloat(QStringView text)
{
    qsizetype start = 0;
    const qsizetype length = numberLength(text, true, start);
    if (length == 0)
        return 0;
    std::string digits = text.sliced(start, length).toString().toStdString();
    if (digits.front() == '+')
        digits.erase(digits.begin());
    // Whatever the user's locale, settings are written with a full stop.
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} ? value : 0;
}

bool beginsWithNumber(QStringView text)
{
    qsizetype start = 0;
    return numberLength(text, true, start) > 0;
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
