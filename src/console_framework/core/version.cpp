#include "console_framework/core/version.h"

#include <QRegularExpression>

#include <algorithm>

namespace zek::keelson {

cVersion::cVersion(QStringView text)
{
    static const QRegularExpression form(R"(\A[A-Za-z]*\.?([0-9]{1,9})[.i]([0-9]{1,9})[A-Za-z]*\z)");
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch())
        return;
    m_major = match.captured(1).toInt();
    m_minor = match.captured(2).toInt();
    m_valid = true;
}

cVersion::cVersion(const char* text) : cVersion(QString::fromLatin1(text)) {}

cVersion::cVersion(const std::array<char, 4>& field)
    : cVersion(QString::fromLatin1(field.data(), std::ranges::find(field, '\0') - field.begin()))
{
}

bool cVersion::IsAtLeast(int preReleaseMinor, int major, int minor) const
{
    if (!m_valid)
        return false;
    if (m_major == 0)
        return m_minor >= preReleaseMinor;
    return m_major > major || (m_major == major && m_minor >= minor);
}

} // namespace zek::keelson
