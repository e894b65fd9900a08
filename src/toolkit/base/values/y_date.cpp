#include "toolkit/base/values/y_date.h"

#include "platform/core/date_time.h"
#include "toolkit/base/y_exception.h"

namespace zek {

namespace {

constexpr double EndOfYear9999 = 253402300799.0;

/// 0 for the fields that have no fixed length.
std::int64_t secondsIn(int unit)
{
    constexpr std::int64_t lengths[] = {1, 60, 3600, 86400};
    return unit >= YDate::Second && unit <= YDate::Day ? lengths[unit] : 0;
}

} // namespace

YDate::YDate(double seconds)
    : m_seconds(seconds >= 0 && seconds <= EndOfYear9999 ? static_cast<std::int64_t>(seconds) : -1)
{
}

QString YDate::toString(const QString& format) const
{
    if (!isValid())
        return {};
    const QDateTime time = localTime(m_seconds);
    QString pattern = format.isEmpty() ? "%a %b %d %H:%M:%S %Z %Y" : format;
    if (pattern.contains("%Z"))
        pattern.replace("%Z", time.timeZoneAbbreviation());
    return formatTime(time, qUtf8Printable(pattern));
}

int YDate::get(int field) const
{
    if (!isValid() || field < Second || field > Year)
        return -1;
    const QDateTime local = localTime(m_seconds);
    const int fields[] = {local.time().second(), local.time().minute(), local.time().hour(),
                          local.date().day(),    local.date().month(),  local.date().year()};
    return fields[field];
}

void YDate::add(int unit, int count)
{
    if (isValid())
        *this = YDate(static_cast<double>(m_seconds + count * secondsIn(unit)));
}

double YDate::floor(int unit) const
{
    if (!isValid())
        throw YException("Date Error", "Invalid date value");
    if (unit == Day)
        return static_cast<double>(localTime(m_seconds).date().startOfDay().toSecsSinceEpoch());
    const std::int64_t step = secondsIn(unit);
    return static_cast<double>(step == 0 ? m_seconds : m_seconds - m_seconds % step);
}

double YDate::ceil(int unit) const
{
    const double start = floor(unit);
    if (start == static_cast<double>(m_seconds))
        return start;
    if (unit == Day)
        return static_cast<double>(localTime(m_seconds).date().addDays(1).startOfDay().toSecsSinceEpoch());
    return start + static_cast<double>(secondsIn(unit));
}

} // namespace zek
