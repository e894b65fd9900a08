// The date that a configuration was set, as its SET_DATE line gives it.
#pragma once

#include <QString>

#include <cstdint>

namespace zek::setkeeper {

/// One local time in seconds since 1970; 0 stands for none.
class cSettingsDate {
public:
    cSettingsDate() = default;
    explicit cSettingsDate(std::int64_t seconds) : m_seconds(seconds) {}

    /// "08 Aug 14 17:12:33" is 14 August 2008, 17:12:33 local time. Two-digit years up to 90 are in this century,
    /// months are case-sensitive, and anything that does not read gives no date.
    static cSettingsDate parse(const QString& text);

    std::int64_t seconds() const { return m_seconds; }
    /// As "2008 Aug 14 17:12:33", local time; no date is formatted like any other.
    QString text() const;

    bool operator==(const cSettingsDate&) const = default;
    bool isEarlierThan(const cSettingsDate& other) const { return m_seconds < other.m_seconds; }

private:
    std::int64_t m_seconds = 0;
};

} // namespace zek::setkeeper
