#include "platform/core/date_time.h"

#include "platform/core/text.h"

#include <QLocale>

#include <cmath>

namespace zek {
namespace {

constexpr qint64 millisecondsPerDay = 86'400'000;
constexpr double dayBeforeFirst = -657435; // 31 December 99
constexpr double dayAfterLast = 2958466;   // 1 January 10000

QDate dayZero()
{
    return {1899, 12, 30};
}

// Before day zero the fraction still counts forward from midnight, so -1.25 is 6 o'clock on day -1.
qint64 toMilliseconds(double days)
{
    const double whole = std::trunc(days);
    return std::llround((whole + std::abs(days - whole)) * millisecondsPerDay);
}

double fromLinearDays(double linear)
{
    const double whole = std::floor(linear);
    return whole < 0 ? whole - (linear - whole) : linear;
}

QString timeField(const QDateTime& time, char code, bool padded)
{
    const auto number = [padded](int value, int width) {
        return QString::number(value).rightJustified(padded ? width : 0, '0');
    };
    const QDate date = time.date();
    const int hour = time.time().hour();
    switch (code) {
    case 'Y':
        return number(date.year(), 4);
    case 'y':
        return number(date.year() % 100, 2);
    case 'm':
        return number(date.month(), 2);
    case 'd':
        return number(date.day(), 2);
    case 'j':
        return number(date.dayOfYear(), 3);
    case 'H':
        return number(hour, 2);
    case 'I':
        return number((hour + 11) % 12 + 1, 2);
    case 'M':
        return number(time.time().minute(), 2);
    case 'S':
        return number(time.time().second(), 2);
    case 'p':
        return hour < 12 ? "AM" : "PM";
    case 'b':
        return monthAbbreviation(date.month());
    case 'B':
        return QLocale::c().monthName(date.month());
    case 'a':
        return QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat);
    case 'A':
        return QLocale::c().dayName(date.dayOfWeek());
    default:
        return QChar::fromLatin1(code);
    }
}

} // namespace

QDateTime localTime(std::int64_t secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970);
}

QDateTime utcTime(std::int64_t secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC);
}

QString formatTime(const QDateTime& time, const char* pattern)
{
    QString text;
    if (!time.isValid())
        return text;
    for (const char* at = pattern; *at; ++at) {
        if (*at != '%' || !at[1]) {
            text += QChar::fromLatin1(*at);
            continue;
        }
        const bool padded = at[1] != '#' || !at[2];
        at += padded ? 1 : 2;
        text += timeField(time, *at, padded);
    }
    return text;
}

OleDate::OleDate(double days)
{
    if (days > dayBeforeFirst && days < dayAfterLast)
        m_days = days;
}

OleDate::OleDate(const QDateTime& time)
{
    if (time.isValid()) {
        const double fraction = double(time.time().msecsSinceStartOfDay()) / millisecondsPerDay;
        *this = OleDate(fromLinearDays(double(dayZero().daysTo(time.date())) + fraction));
    }
}

OleDate::OleDate(int year, int month, int day, int hour, int minute, int second)
{
    if (QTime::isValid(hour, minute, second))
        *this = OleDate(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

OleDate OleDate::now()
{
    return fromLocalSeconds(QDateTime::currentSecsSinceEpoch());
}

OleDate OleDate::fromLocalSeconds(std::int64_t secondsSince1970)
{
    return OleDate(localTime(secondsSince1970));
}

QDateTime OleDate::toDateTime() const
{
    if (!isValid())
        return {};
    const QDateTime wallClock = dayZero().startOfDay(Qt::UTC).addMSecs(toMilliseconds(m_days));
    return {wallClock.date(), wallClock.time()};
}

OleDate OleDate::addSeconds(double seconds) const
{
    if (!isValid())
        return {};
    return OleDate(fromLinearDays((double(toMilliseconds(m_days)) + seconds * 1000) / millisecondsPerDay));
}

double OleDate::secondsTo(const OleDate& other) const
{
    if (!isValid() || !other.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    return double(toMilliseconds(other.m_days) - toMilliseconds(m_days)) / 1000;
}

} // namespace zek
