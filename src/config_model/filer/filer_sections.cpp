#include "config_model/filer/filer_sections.h"

#include "config_model/filer/filer_container.h"
#include "config_model/filer/filer_lines.h"
#include "config_model/filer/filer_section.h"
#include "config_model/rules/settings_version.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>

namespace zek::voran {

struct cFilerSections::Reading {
    const cFilerContainer& root;
    const QStringList& lines;
    qsizetype position = 0; ///< Of the next line to look at.
    QStringList unreadValues;
    QStringList unknownKeys;
    QStringList keysOutside;
    QStringList repeated;
    /// The line of each header read so far.
    QHash<QString, qsizetype> headers;
    /// The header, without its brackets, of the last section whose keys were read.
    std::optional<QString> lastSection;
};

const CFilerSection* cFilerSections::GetSection(int classNumber) const
{
    const auto found = std::ranges::find(m_sections, classNumber, &CFilerSection::GetClass);
    return found == m_sections.end() ? nullptr : *found;
}

eFilerError cFilerSections::ReadCfgFile(const QString& path, bool noCheck)
{
    m_unreadSection.reset();
    m_unreadSectionPosition.reset();
    const FilerLines file = linesOfFile(path, noCheck);
    if (file.error == eFilerError::None)
        ReadCfgFile(file.lines);
    return file.error;
}

eFilerError cFilerSections::ReadCfgFile(QByteArrayView bytes, bool noCheck)
{
    m_unreadSection.reset();
    m_unreadSectionPosition.reset();
    const FilerLines buffer = linesOfBuffer(bytes, noCheck);
    if (buffer.error == eFilerError::None)
        ReadCfgFile(buffer.lines);
    return buffer.error;
}

bool cFilerSections::ReadCfgFile(const QStringList& lines)
{
    m_unreadSection.reset();
    m_unreadSectionPosition.reset();
    m_unreadValues.clear();
    m_unknownKeys.clear();
    m_repeated.clear();
    m_keysOutside.clear();
    m_container.beginReading(lines);
    Reading reading{m_container, lines};
    // The values not taken are known whichever way the read ends.
    const auto keepUnread = qScopeGuard([&] {
        m_unreadValues = reading.unreadValues;
        m_unknownKeys = reading.unknownKeys;
        m_keysOutside = reading.keysOutside;
        m_repeated = reading.repeated;
    });
    while (reading.position < lines.size()) {
        const QString& line = lines[reading.position++];
        const std::optional<SectionHeader> header = SectionHeader::parse(line);
        if (!header) {
            // A line without a key holds no value, but a key line here belongs to no section, and only the file
            // keeps its value.
            if (const std::optional<KeyLine> key = KeyLine::parse(line)) {
                const QString where = reading.lastSection
                                          ? QStringLiteral("past the end of [%1]").arg(*reading.lastSection)
                                          : QStringLiteral("before the first section");
                const QString named = QStringLiteral("\"%1\" %2 on line %3")
                                          .arg(key->key, where)
                                          .arg(fileLineNumber(reading.position - 1));
                reading.unknownKeys << named;
                reading.keysOutside << named;
            }
            continue;
        }
        reading.lastSection = line.mid(1, line.indexOf(']') - 1);
        const qsizetype lineNumber = fileLineNumber(reading.position - 1);
        if (const auto before = reading.headers.constFind(*reading.lastSection); before != reading.headers.cend())
            reading.repeated
                << QStringLiteral("[%1] on lines %2 and %3").arg(*reading.lastSection).arg(*before).arg(lineNumber);
        else
            reading.headers.insert(*reading.lastSection, lineNumber);
        const Outcome outcome = BuildFilerFromString(*header, reading);
        if (outcome == Outcome::Finished)
            break;
        if (outcome == Outcome::Unknown) {
            prompts::warn("The section [" + header->name + "] is unrecognized.\r\nThe load process is terminating.");
            // Named as the message above names it, wherever it is spoken of later.
            m_unreadSection = header->name;
            m_unreadSectionPosition = reading.position - 1;
            return false;
        }
        // The position stands on the line that ended the section: a header that follows the keys at once is read
        // like any other, and any other line is looked at above.
    }
    return true;
}

cFilerSections::Outcome cFilerSections::BuildFilerFromString(const SectionHeader& header, Reading& reading)
{
    for (const CFilerSection* section : m_sections) {
        if (section->kind() == CFilerSection::Kind::NestedList) {
            if (const Outcome outcome = readNested(header, reading); outcome != Outcome::Unknown)
                return outcome;
        } else if (section->name() == header.name) {
            return readObject(*section, header, reading);
        }
    }
    return Outcome::Unknown;
}

cFilerSections::Outcome cFilerSections::readNested(const SectionHeader& header, Reading& reading)
{
    const std::vector<cFilerContainer*> nested = m_container.nestedContainers();
    if (nested.empty())
        return Outcome::Unknown;
    const bool groupExists = header.group >= 1 && header.group <= std::ssize(nested);
    return nested[groupExists ? header.group - 1 : 0]->sections().BuildFilerFromString(header, reading);
}

cFilerSections::Outcome cFilerSections::readObject(const CFilerSection& section, const SectionHeader& header,
                                                   Reading& reading)
{
    if (section.kind() == CFilerSection::Kind::End || reading.position == reading.lines.size())
        return Outcome::Finished;

    std::unique_ptr<CFiler> object = m_container.ConstructChild(section.GetClass());
    if (!object)
        return Outcome::Unknown;
    object->setOwner(&m_container);
    reading.position = section.ReadCfgStrings(reading.lines, reading.position, *object, header.indexText,
                                              reading.root.readingFrequency(), &reading.unreadValues,
                                              &reading.unknownKeys, &reading.repeated);
    m_container.place(section.GetClass(), std::move(object));
    return Outcome::Taken;
}

Status cFilerSections::writeFile(const QString& path, int version, int systemFrequency) const
{
    const std::optional<QByteArray> file = sealLines(lines(version, systemFrequency));
    if (!file)
        return Status::failure(
            QStringLiteral("%1: a line is longer than the 255 bytes that a configuration line holds").arg(path));
    if (Status written = replaceFile(path, *file); !written)
        return Status::failure(QStringLiteral("%1: %2").arg(path, written.error));
    return {};
}

eFilerError cFilerSections::WriteCfgFile(const QString& path, int version, int systemFrequency) const
{
    if (writeFile(path, version, systemFrequency))
        return eFilerError::None;

    mishap::cBridgedeckMishap(mishap::ConfigurationModule, mishap::config_error::CannotOpen, /*log*/ true,
                              /*throws*/ false, /*display*/ true);
    return eFilerError::CannotOpen;
}

QStringList cFilerSections::lines(int version, int systemFrequency) const
{
    return linesWithPrefix({}, version, systemFrequency);
}

QStringList cFilerSections::linesWithPrefix(const QString& groupPrefix, int version, int systemFrequency) const
{
    QStringList lines;
    for (const CFilerSection* section : m_sections) {
        if (section->kind() == CFilerSection::Kind::NestedList) {
            lines += nestedLines(version, systemFrequency);
        } else if (section->kind() == CFilerSection::Kind::End) {
            lines += '[' + section->name() + ']';
        } else if (section->isWrittenAt(version)) {
            for (const CFiler* object : m_container.objectsToWrite(section->GetClass()))
                lines += WriteSectionStrings(*section, *object, groupPrefix, version, systemFrequency);
        }
    }
    return lines;
}

QStringList cFilerSections::nestedLines(int version, int systemFrequency) const
{
    QStringList lines;
    int group = 1;
    for (const cFilerContainer* nested : m_container.nestedContainers()) {
        lines += nested->sections().linesWithPrefix(QString::number(group) + '-', version, systemFrequency);
        // An R3 recorder has only group 1.
        if (!settings_version::isR3(version))
            ++group;
    }
    return lines;
}

QStringList cFilerSections::WriteSectionStrings(const CFilerSection& section, const CFiler& object,
                                                const QString& groupPrefix, int version, int systemFrequency)
{
    const QString header =
        '[' + section.name() + groupPrefix + section.indexText(object, version, systemFrequency) + ']';
    return QStringList(header) << section.WriteCfgStrings(object, version, systemFrequency) << QString();
}

} // namespace zek::voran
