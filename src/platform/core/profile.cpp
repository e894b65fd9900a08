#include "platform/core/profile.h"

#include "platform/core/text.h"

#include <algorithm>

namespace zek {
namespace {

QString unquoted(QStringView value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

QString onOneLine(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

Profile Profile::fromText(const QString& text)
{
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();

    Profile profile;
    for (QString& raw : lines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QStringView line = QStringView(raw).trimmed();
        const qsizetype close = line.startsWith('[') ? line.indexOf(']') : -1;
        const qsizetype equals = line.startsWith(';') ? -1 : line.indexOf('=');
        if (close > 0) {
            profile.addSection(line.sliced(1, close - 1).trimmed().toString(), raw);
        } else if (profile.m_sections.empty()) {
            profile.m_leadingLines.append(raw);
        } else if (equals > 0) {
            profile.m_sections.back().lines.push_back(
                {raw, line.first(equals).trimmed().toString(), unquoted(line.sliced(equals + 1).trimmed())});
        } else {
            profile.m_sections.back().lines.push_back({raw});
        }
    }
    return profile;
}

Profile Profile::fromBytes(QByteArrayView ansi)
{
    return fromText(fromAnsi(ansi));
}

std::optional<Profile> Profile::load(const QString& path)
{
    const auto bytes = readFile(path);
    return bytes ? std::optional(fromBytes(*bytes)) : std::nullopt;
}

QString Profile::toText() const
{
    QString text;
    const auto addLine = [&text](const QString& line) { text.append(line).append(u"\r\n"); };
    std::ranges::for_each(m_leadingLines, addLine);
    for (const Section& section : m_sections) {
        addLine(section.heading);
        std::ranges::for_each(section.lines, addLine, &Line::raw);
    }
    return text;
}

QByteArray Profile::toBytes() const
{
    return toAnsi(toText());
}

Status Profile::save(const QString& path) const
{
    return replaceFile(path, toBytes());
}

QStringList Profile::sections() const
{
    QStringList names;
    for (const Section& section : m_sections)
        names.append(section.name);
    return names;
}

QStringList Profile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (!line.key.isEmpty())
                names.append(line.key);
        }
    }
    return names;
}

bool Profile::hasSection(const QString& section) const
{
    return findSection(section) != nullptr;
}

std::optional<QString> Profile::value(const QString& section, const QString& key) const
{
    const Section* found = findSection(section);
    const qsizetype index = found ? found->find(key) : -1;
    return index >= 0 ? std::optional(found->lines[index].value) : std::nullopt;
}

QString Profile::text(const QString& section, const QString& key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

int Profile::integer(const QString& section, const QString& key, int fallback) const
{
    const QString found = text(section, key);
    return found.isEmpty() ? fallback : leadingInt(found);
}

double Profile::real(const QString& section, const QString& key, double fallback) const
{
    const QString found = text(section, key);
    return found.isEmpty() ? fallback : leadingDouble(found);
}

void Profile::set(const QString& sectionName, const QString& key, const QString& value)
{
    const auto known = m_sectionIndex.constFind(sectionName.toCaseFolded());
    Section& section = known != m_sectionIndex.cend() ? m_sections[*known]
                                                      : addSection(sectionName, '[' + onOneLine(sectionName) + ']');
    const qsizetype index = section.find(key);
    const QString name = index >= 0 ? section.lines[index].key : onOneLine(key);
    const QString written = onOneLine(value);
    Line line{name + '=' + written, name, unquoted(QStringView(written).trimmed())};

    if (index >= 0) {
        section.lines[index] = std::move(line);
    } else {
        const auto lastKey = std::find_if(section.lines.rbegin(), section.lines.rend(),
                                          [](const Line& existing) { return !existing.key.isEmpty(); });
        section.lines.insert(lastKey.base(), std::move(line));
    }
}

void Profile::removeKey(const QString& section, const QString& key)
{
    const auto known = m_sectionIndex.constFind(section.toCaseFolded());
    if (known != m_sectionIndex.cend() && !key.isEmpty())
        std::erase_if(m_sections[*known].lines, [&](const Line& line) { return equalsIgnoreCase(line.key, key); });
}

void Profile::removeSection(const QString& name)
{
    m_sectionIndex.clear();
    for (Section& section : std::exchange(m_sections, {})) {
        if (!equalsIgnoreCase(section.name, name))
            addSection(section.name, section.heading).lines = std::move(section.lines);
    }
}

qsizetype Profile::Section::find(const QString& key) const
{
    const auto line = std::ranges::find_if(lines, [&](const Line& candidate) {
        return candidate.key.size() == key.size() && equalsIgnoreCase(candidate.key, key);
    });
    return line == lines.end() || key.isEmpty() ? -1 : line - lines.begin();
}

const Profile::Section* Profile::findSection(const QString& name) const
{
    const auto known = m_sectionIndex.constFind(name.toCaseFolded());
    return known == m_sectionIndex.cend() ? nullptr : &m_sections[*known];
}

Profile::Section& Profile::addSection(const QString& name, const QString& heading)
{
    if (!hasSection(name))
        m_sectionIndex.insert(name.toCaseFolded(), m_sections.size());
    return m_sections.emplace_back(Section{name, heading});
}

} // namespace zek
