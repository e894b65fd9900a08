#include "config_model/fields/cfg_time.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"

#include <QRegularExpression>

namespace zek::voran {

namespace {

/// 1 to 12; 0 for a name that is no month.
int monthNumber(const QString& name)
{
    for (int month = 1; month <= 12; ++month) {
        if (equalsIgnoreCase(name, monthAbbreviation(month)))
            return month;
    }
    return 0;
}

int fullYear(int year)
{
    constexpr int firstOfLastCentury = 80;
    if (year >= 100)
        return year;
    return year + (year < firstOfLastCentury ? 2000 : 1900);
}

} // namespace

std::optional<QString> CCfgTime::ConvertOut(const CFiler&, int, int) const
{
    return formatTime(localTime(time), "%y %b %d %H:%M:%S");
}

std::optional<qint64> CCfgTime::parse(const QString& text)
{
    constexpr int significantLength = 30;
    enum Part { Year = 1, Month, Day, Hour, Minute, Second };
    static const QRegularExpression form(R"(^ *(\d+) +(\w+) +(\d+) +(\d+):(\d+):(\d+))");

    const QRegularExpressionMatch match = form.match(text.left(significantLength));
    const auto number = [&match](Part part) { return leadingInt(match.captured(part)); };
    const QDate date(fullYear(number(Year)), monthNumber(match.captured(Month)), number(Day));
    const QTime timeOfDay(number(Hour), number(Minute), number(Second));
    if (!date.isValid() || !timeOfDay.isValid())
        return std::nullopt;
    return QDateTime(date, timeOfDay).toSecsSinceEpoch();
}

} // namespace zek::voran
