#include "toolkit/graph/data/sample_text.h"

#include "toolkit/base/values/y_string_array.h"

#include <array>
#include <charconv>
#include <limits>

namespace zek {

void appendSample(QString& text, double value)
{
    constexpr int decimals = 6;
    constexpr int signAndPoint = 2;
    std::array<char, std::numeric_limits<double>::max_exponent10 + 1 + signAndPoint + decimals> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
    text += QLatin1String(digits.data(), written.ptr);
}

std::vector<QStringList> splitSampleRows(const QString& text)
{
    static const QString separators = ", \t\r\n;|!@#$%^&*~";
    constexpr char16_t lastAscii = 127;

    std::vector<QStringList> rows;
    if (text.startsWith(u'\n'))
        return rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.front().isNull() || line.front().unicode() > lastAscii)
            break;
        rows.push_back(splitTokens(line, separators));
    }
    return rows;
}

} // namespace zek
