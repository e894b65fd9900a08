#include "plugins/trend_manager/model/trend_channel.h"

#include "plugins/trend_manager/model/quantity_table.h"

#include <array>

namespace zek::drifter {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

QString optionName(std::uint16_t option)
{
    static constexpr std::array Names = {"", "Undamped", "Avg", "Min", "Max"};
    return option < Names.size() ? QString(Names[option]) : QString();
}

TrendChannel::TrendChannel(const QString& name, std::uint16_t option)
    : m_originalName(name.left(MaxNameLength)), m_name(m_originalName), m_option(option)
{
    m_typeIndex = parseName();
    if (m_typeIndex != -1) {
        m_name = m_name.left(m_displayStart) + m_typeName;
        if (!m_suffix.isEmpty())
            m_name += ':' + m_suffix;
    }
}

QString TrendChannel::itemText() const
{
    const QString option = optionName(m_option);
    const QString text = m_typeIndex == -1 ? m_name : display();
    return option.isEmpty() ? text : text + '[' + option + ']';
}

int TrendChannel::parseName()
{
    m_displayStart = 0;
    for (qsizetype colon = m_name.indexOf(':'); colon != -1; colon = m_name.indexOf(':', colon + 1)) {
        const QString prefix = m_name.left(colon);
        if (prefix.isEmpty())
            continue;
        qsizetype keyEnd = colon + 1;
        while (keyEnd < m_name.size() && m_name[keyEnd] != ':' && m_name[keyEnd] != ' ')
            ++keyEnd;
        const QString key = m_name.mid(colon + 1, keyEnd - colon - 1);
        const QString suffix = keyEnd < m_name.size() && m_name[keyEnd] == ':' ? m_name.mid(keyEnd + 1) : QString();
        if (prefix.size() > MaxPrefixLength || suffix.size() > MaxSuffixLength)
            continue;
        const auto quantity = findQuantity(key);
        m_displayStart = colon + 1;
        m_prefix = prefix;
        m_typeName = (quantity ? quantity->displayName : key).left(MaxTypeNameLength);
        m_suffix = suffix;
        return quantity ? quantity->index : -1;
    }
    return -1;
}

int TrendChannel::compare(const TrendChannel& other) const
{
    if (m_typeIndex == -1 || other.m_typeIndex == -1) {
        if (m_typeIndex != other.m_typeIndex)
            return m_typeIndex == -1 ? -1 : 1;
        if (const int names = sign(m_name.compare(other.m_name)))
            return names;
    } else {
        if (const int prefixes = sign(m_prefix.compare(other.m_prefix)))
            return prefixes;
        if (m_typeIndex != other.m_typeIndex)
            return m_typeIndex < other.m_typeIndex ? -1 : 1;
        if (const int suffixes = sign(m_suffix.compare(other.m_suffix)))
            return suffixes;
    }
    return sign(int(m_option) - int(other.m_option));
}

} // namespace zek::drifter
