// A time in whole seconds since 1970 that formats itself and rounds to calendar units.
#pragma once

#include <QString>

#include <cstdint>

namespace zek {

class YDate {
public:
    /// The first four also serve as units of `add`, `floor` and `ceil`.
    enum Field : int { Second, Minute, Hour, Day, Month, Year };

    /// Invalid when the value is negative, not finite or beyond the year 9999.
    explicit YDate(double seconds);

    bool isValid() const { return m_seconds >= 0; }
    /// -1 when invalid.
    std::int64_t getTime() const { return m_seconds; }

    /// The local time by the rules of `formatTime`, plus "%Z" for the zone; empty when invalid.
    QString toString(const QString& format = {}) const;
    /// A field of the local time; -1 when the date or the field is invalid.
    int get(int field) const;
    void add(int unit, int count);

    /// In seconds since 1970; days are rounded to local midnight. Both throw `YException` for an invalid date.
    double floor(int unit) const;
    double ceil(int unit) const;

private:
    std::int64_t m_seconds;
};

} // namespace zek
