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

/// Also refuses overlong lines and settings versions that do not exist.
FilerLines linesOfFile(const QString& path, bool noCheck);
FilerLines linesOfBuffer(QByteArrayView bytes, bool noCheck);

/// The whole file, check word first; nothing when a line is longer than a reader accepts.
std::optional<QByteArray> sealLines(const QStringList& lines);

} // namespace zek::voran
