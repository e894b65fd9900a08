// Profile (INI) text: sections of KEY=VALUE lines that can be changed without disturbing the rest.
#pragma once

#include "platform/core/files.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zek {

/// Section and key names are case-blind, and the first of two equal names counts. Blanks around names and values, and
/// one pair of quotes around a value, are not part of them. A line that starts with ';' is a comment; a ';' anywhere
/// else is ordinary text. Lines that are not changed are written as they were read, ending in CR LF.
class Profile {
public:
    Profile() = default;
    static Profile fromText(const QString& text);
    static Profile fromBytes(QByteArrayView ansi);
    /// Nothing when the file cannot be read.
    static std::optional<Profile> load(const QString& path);

    QString toText() const;
    QByteArray toBytes() const;
    Status save(const QString& path) const;

    /// The lines before the first section, such as a check line.
    const QStringList& leadingLines() const { return m_leadingLines; }
    void setLeadingLines(QStringList lines) { m_leadingLines = std::move(lines); }

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool hasSection(const QString& section) const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// The number that the value starts with, or 0; the fallback when the value is missing or empty.
    int integer(const QString& section, const QString& key, int fallback = 0) const;
    double real(const QString& section, const QString& key, double fallback = 0) const;

    /// A new key goes after the last one of its section, a new section at the end. Line breaks become blanks.
    void set(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);

private:
    struct Line {
        QString raw;
        QString key; ///< empty for comments and other text
        QString value;
    };
    struct Section {
        QString name;
        QString heading;
        std::vector<Line> lines;

        qsizetype find(const QString& key) const;
    };

    const Section* findSection(const QString& name) const;
    Section& addSection(const QString& name, const QString& heading);

    QStringList m_leadingLines;
    std::vector<Section> m_sections;
    QHash<QString, std::size_t> m_sectionIndex; ///< by case-folded name
};

} // namespace zek
