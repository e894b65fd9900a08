// A settings file as bytes and lines: the check word, the line ends, headers and keys.
#pragma once

#include "config_model/filer/filer_error.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace zek::voran {

/// "[ANALOG_INPUT2-5]" is the name ANALOG_INPUT, group 2 and index "5".
struct SectionHeader {
    QString name;
    int group = 0;
    QString indexText;

    static std::optional<SectionHeader> parse(QStringView line);
};

/// Neither half is trimmed.
struct KeyLine {
    QString key;
    QString value;

    static std::optional<KeyLine> parse(QStringView line);
};

struct FilerLines {
    eFilerError error = eFilerError::None;
    QStringList lines;
};

/// The line of the file that the line list's entry stands for: the list opens with the end of the check word's line.
inline qsizetype fileLineNumber(qsizetype position)
{
    return position + 1;
}

/// Tells of a key whose value does not read as one of its kind, by its section, its line of the file and its text.
QString unreadValueText(const QString& section, const KeyLine& line, qsizetype lineNumber);

/// Also refuses overlong lines and settings versions that do not exist.
FilerLines linesOfFile(const QString& path, bool noCheck);
FilerLines linesOfBuffer(QByteArrayView bytes, bool noCheck);

/// The whole file, check word first; nothing when a line is longer than a reader accepts.
std::optional<QByteArray> sealLines(const QStringList& lines);

} // namespace zek::voran
