// The ordered schemas of one container, and the reader and writer of its file.
#pragma once

#include "config_model/filer/filer_error.h"
#include "platform/core/files.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

namespace zek::voran {

class CFiler;
class CFilerSection;
class cFilerContainer;
struct SectionHeader;

class cFilerSections {
public:
    explicit cFilerSections(cFilerContainer& container) : m_container(container) {}
    cFilerSections(const cFilerSections&) = delete;
    cFilerSections& operator=(const cFilerSections&) = delete;

    /// `section` is borrowed: schemas are built once and shared by all containers of a kind.
    void add(const CFilerSection& section) { m_sections.push_back(&section); }
    const CFilerSection* GetSection(int classNumber) const;
    int GetCount() const { return static_cast<int>(m_sections.size()); }

    /// An unknown section ends these reads, and is no error: what came before it stays.
    eFilerError ReadCfgFile(const QString& path, bool noCheck);
    eFilerError ReadCfgFile(QByteArrayView bytes, bool noCheck);
    /// False when an unknown section ended the read.
    bool ReadCfgFile(const QStringList& lines);
    /// The header of the unknown section that ended the last read, without its brackets.
    const std::optional<QString>& unreadSection() const { return m_unreadSection; }
    /// Where that header stands in the lines that were read.
    std::optional<qsizetype> unreadSectionPosition() const { return m_unreadSectionPosition; }
    /// The keys of the last read whose values were not taken, each as "KEY" of [SECTION] on line N ("VALUE").
    const QStringList& unreadValues() const { return m_unreadValues; }
    /// The keys of the last read that their sections do not have, each as "KEY" of [SECTION] on line N, and in line
    /// order among them those of `keysOutside`.
    const QStringList& unknownKeys() const { return m_unknownKeys; }
    /// The key lines of the last read that stand in no section, past the end of one's keys or before the first
    /// header, each as "KEY" past the end of [SECTION] on line N or "KEY" before the first section on line N. Nobody
    /// is told of them while reading.
    const QStringList& keysOutside() const { return m_keysOutside; }
    /// The keys given twice in one section and the headers given twice, each as "KEY" of [SECTION] on lines N and M
    /// or [SECTION] on lines N and M: the model holds one of each.
    const QStringList& repeatedLines() const { return m_repeated; }

    /// Reports a failure itself, and then leaves an existing file as it was.
    eFilerError WriteCfgFile(const QString& path, int version, int systemFrequency) const;
    /// As `WriteCfgFile`, telling nobody: a failure gives the path and the system's reason.
    Status writeFile(const QString& path, int version, int systemFrequency) const;
    /// The body of the file.
    QStringList lines(int version, int systemFrequency) const;

private:
    struct Reading;
    enum class Outcome { Taken, Finished, Unknown };

    Outcome BuildFilerFromString(const SectionHeader& header, Reading& reading);
    Outcome readNested(const SectionHeader& header, Reading& reading);
    Outcome readObject(const CFilerSection& section, const SectionHeader& header, Reading& reading);

    QStringList linesWithPrefix(const QString& groupPrefix, int version, int systemFrequency) const;
    QStringList nestedLines(int version, int systemFrequency) const;
    static QStringList WriteSectionStrings(const CFilerSection& section, const CFiler& object,
                                           const QString& groupPrefix, int version, int systemFrequency);

    cFilerContainer& m_container;
    std::vector<const CFilerSection*> m_sections;
    std::optional<QString> m_unreadSection;
    std::optional<qsizetype> m_unreadSectionPosition;
    QStringList m_unreadValues;
    QStringList m_unknownKeys;
    QStringList m_keysOutside;
    QStringList m_repeated;
};

} // namespace zek::voran
