// Times as records, devices and automation store them: seconds since 1970, and OLE dates.
#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <cstdint>
#include <limits>

namespace zek {

QDateTime localTime(std::int64_t secondsSince1970);
QDateTime utcTime(std::int64_t secondsSince1970);

/// strftime with English names: %Y %y %m %d %j %H %I %M %S %p %b %B %a %A and %%; "%#d" drops leading zeros.
/// Empty for an invalid time.
QString formatTime(const QDateTime& time, const char* pattern);

/// A wall-clock time without a zone, as days since 30 December 1899. Valid from the year 100 to 9999; an invalid
/// date is unordered against every other.
class OleDate {
public:
    OleDate() = default;
    explicit OleDate(double days);
    /// Takes the date and time as they read in the value's own zone.
    explicit OleDate(const QDateTime& time);
    OleDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static OleDate now();
    static OleDate fromLocalSeconds(std::int64_t secondsSince1970);

    bool isValid() const { return m_days == m_days; }
    double days() const { return m_days; }
    /// As a local time, to the millisecond.
    QDateTime toDateTime() const;
    OleDate addSeconds(double seconds) const;
    /// Rounded to the millisecond; NaN when either date is invalid.
    double secondsTo(const OleDate& other) const;

    std::partial_ordering operator<=>(const OleDate& other) const { return 0.0 <=> secondsTo(other); }
    bool operator==(const OleDate& other) const { return secondsTo(other) == 0; }

private:
    double m_days = std::numeric_limits<double>::quiet_NaN();
};

} // namespace zek
