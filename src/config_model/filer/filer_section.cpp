#include "config_model/filer/filer_section.h"

#include "config_model/filer/filer_lines.h"
#include "config_model/rules/class_table.h"
#include "config_model/rules/settings_version.h"
#include "platform/core/prompts.h"

#include <QHash>

#include <algorithm>

namespace zek::voran {

namespace {

bool flagsAllow(unsigned flags, int version)
{
    const auto tooOldFor = [=](FilerFlag flag, int firstVersion) { return (flags & flag) && version < firstVersion; };
    return !(flags & ReadOnly) && !tooOldFor(FromVersion4, 4) && !tooOldFor(FromVersion5, 5) &&
           !tooOldFor(FromVersion6, 6) && !tooOldFor(FromVersion201, settings_version::firstR3);
}

} // namespace

QString unreadValueText(const QString& section, const KeyLine& line, qsizetype lineNumber)
{
    return QStringLiteral("The parameter \"%1\" of [%2] on line %3 holds \"%4\", which is no value of its kind; it "
                          "is not read.")
        .arg(line.key, section)
        .arg(lineNumber)
        .arg(line.value);
}

CFilerSection::CFilerSection(QString name, int classNumber, unsigned flags)
    : m_name(std::move(name)), m_class(classNumber), m_flags(flags)
{
}

CFilerSection::CFilerSection(QString name, int classNumber, Kind kind)
    : m_name(std::move(name)), m_class(classNumber), m_kind(kind)
{
}

const CFilerSection& CFilerSection::nestedList()
{
    static const CFilerSection section({}, NoClass, Kind::NestedList);
    return section;
}

const CFilerSection& CFilerSection::end()
{
    static const CFilerSection section("END", NoClass, Kind::End);
    return section;
}

CFilerSection& CFilerSection::addEntry(CFilerEntry entry)
{
    m_entries.push_back(std::move(entry));
    return *this;
}

qsizetype CFilerSection::ReadCfgStrings(const QStringList& lines, qsizetype position, CFiler& object,
                                        const QString& indexText, int systemFrequency, QStringList* unread,
                                        QStringList* unknownKeys, QStringList* repeated) const
{
    // The line of each key read so far in this section.
    QHash<QString, qsizetype> seen;
    // A header's index is its trailing digits, and one without any counts as 0.
    if (const CFilerEntry* index = findEntry(headerIndex); index && !index->read(object, indexText, systemFrequency))
        index->read(object, QStringLiteral("0"), systemFrequency);

    for (; position < lines.size(); ++position) {
        const std::optional<KeyLine> line = KeyLine::parse(lines[position]);
        if (!line)
            break;
        const CFilerEntry* entry = line->key.isEmpty() ? nullptr : findEntry(line->key);
        if (entry) {
            // The model holds one value of a key: the earlier line's is lost to a write of it.
            if (const auto before = seen.constFind(line->key); before != seen.cend() && repeated)
                *repeated << QStringLiteral("\"%1\" of [%2] on lines %3 and %4")
                                 .arg(line->key, m_name)
                                 .arg(*before)
                                 .arg(fileLineNumber(position));
            seen.insert(line->key, fileLineNumber(position));
        }
        if (!entry) {
            prompts::warn("The parameter \"" + line->key + "\" is unrecognized and will be ignored.");
            // Its value is in the file alone: a write of the model would lose it.
            if (unknownKeys)
                *unknownKeys
                    << QStringLiteral("\"%1\" of [%2] on line %3").arg(line->key, m_name).arg(fileLineNumber(position));
        } else if (!entry->read(object, line->value, systemFrequency)) {
            prompts::warn(unreadValueText(m_name, *line, fileLineNumber(position)));
            if (unread)
                // With the value as the file holds it, which is what a send of the file's own bytes gives.
                *unread << QStringLiteral("\"%1\" of [%2] on line %3 (\"%4\")")
                               .arg(line->key, m_name)
                               .arg(fileLineNumber(position))
                               .arg(line->value);
        }
    }
    return position;
}

QStringList CFilerSection::WriteCfgStrings(const CFiler& object, int version, int systemFrequency) const
{
    QStringList lines;
    bool previousOmitted = false;
    for (const CFilerEntry& entry : m_entries) {
        const bool followsOmitted = std::exchange(previousOmitted, false) && (entry.flags & AfterPrevious);
        if (entry.key.isEmpty() || followsOmitted || !flagsAllow(entry.flags, version))
            continue;
        if (const std::optional<QString> value = entry.write(object, version, systemFrequency))
            lines << entry.key + '=' + *value;
        else
            previousOmitted = true;
    }
    return lines;
}

QString CFilerSection::indexText(const CFiler& object, int version, int systemFrequency) const
{
    const CFilerEntry* index = findEntry(headerIndex);
    return index ? index->write(object, version, systemFrequency).value_or(QString()) : QString();
}

bool CFilerSection::isWrittenAt(int version) const
{
    return flagsAllow(m_flags, version);
}

const CFilerEntry* CFilerSection::findEntry(const QString& key) const
{
    const auto found = std::ranges::find(m_entries, key, &CFilerEntry::key);
    return found == m_entries.end() ? nullptr : &*found;
}

} // namespace zek::voran
