#include "plugins/config_manager/core/settings_date.h"

#include "platform/core/date_time.h"

#include <QDateTime>

#include <array>
#include <charconv>

namespace zek::setkeeper {

namespace {

constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Reads a text left to right; every step fails once one has failed.
class Reader {
public:
    explicit Reader(const QByteArray& text) : m_text(text) {}

    std::optional<unsigned> number(unsigned highest)
    {
        const char* begin = m_text.constData() + m_at;
        const char* end = m_text.constData() + m_text.size();
        unsigned value = 0;
        const auto [next, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || value > highest)
            return std::nullopt;
        m_at += next - begin;
        return value;
    }
    bool expect(char c)
    {
        if (m_at >= m_text.size() || m_text.at(m_at) != c)
            return false;
        ++m_at;
        return true;
    }
    std::optional<int> month()
    {
        const QByteArray name = m_text.mid(m_at, 3);
        for (std::size_t i = 0; i < months.size(); ++i)
            if (name == months[i]) {
                m_at += 3;
                return static_cast<int>(i) + 1;
            }
        return std::nullopt;
    }

private:
    QByteArray m_text;
    qsizetype m_at = 0;
};

} // namespace

cSettingsDate cSettingsDate::parse(const QString& text)
{
    Reader reader(text.toLatin1());
    const auto year = reader.number(99999);
    if (!year || !reader.expect(' '))
        return {};
    const auto month = reader.month();
    if (!month || !reader.expect(' '))
        return {};
    const auto day = reader.number(31);
    if (!day || *day < 1 || !reader.expect(' '))
        return {};
    const auto hour = reader.number(23);
    if (!hour || !reader.expect(':'))
        return {};
    const auto minute = reader.number(59);
    if (!minute || !reader.expect(':'))
        return {};
    const auto second = reader.number(59);
    if (!second)
        return {};

    int fullYear = static_cast<int>(*year);
    if (fullYear < 100)
        fullYear += fullYear <= 90 ? 2000 : 1900;
    const QDate date(fullYear, *month, static_cast<int>(*day));
    if (!date.isValid())
        return {};
    const QDateTime local(date, QTime(static_cast<int>(*hour), static_cast<int>(*minute), static_cast<int>(*second)));
    return local.isValid() ? cSettingsDate(local.toSecsSinceEpoch()) : cSettingsDate();
}

QString cSettingsDate::text() const
{
    return formatTime(localTime(m_seconds), "%Y %b %d %H:%M:%S");
}

} // namespace zek::setkeeper
