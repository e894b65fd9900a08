#include "record_file/events/parameter_format.h"

#include <QRegularExpression>

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zek::orsel {

std::optional<ParameterFormat> ParameterFormat::parse(const QString& format)
{
    static const QRegularExpression Pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(?<before>(?:[^%]|%%)*)"
                       "%(?<shape>[-+ #0]*[0-9]{0,2}(?:\\.[0-9]{0,2})?)[lh]?(?<letter>[dfs])"
                       "(?<after>(?:[^%]|%%)*)")));
    const QRegularExpressionMatch match = Pattern.match(format);
    if (!match.hasMatch())
        return std::nullopt;

    const QString letter = match.captured(u"letter");
    ParameterFormat parsed;
    parsed.m_before = match.captured(u"before").replace("%%", "%");
    parsed.m_after = match.captured(u"after").replace("%%", "%");
    parsed.m_conversion = (u'%' + match.captured(u"shape") + letter).toStdString();
    if (letter != u"s")
        parsed.m_kind = letter == u"d" ? Kind::Integer : Kind::Float;
    return parsed;
}

QString ParameterFormat::apply(double value) const
{
    const std::string number =
        m_kind == Kind::Integer ? fmt::sprintf(m_conversion, truncated(value)) : fmt::sprintf(m_conversion, value);
    return m_before + QString::fromStdString(number) + m_after;
}

std::int32_t truncated(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace zek::orsel
