// The recorder's event list as it arrives in a text file: a heading, a line that is passed over, then the events.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zek::annalist {

struct EventFile {
    QString heading;
    QStringList events;
};

/// Bytes; the rest of a longer line follows as a line of its own.
inline constexpr qsizetype longestLine = 1023;

/// Lines end with LF or CR LF; the last one may lack its end. The text is Windows-1252.
EventFile parseEventFile(QByteArrayView contents);
/// Nothing when the file cannot be opened or read.
std::optional<EventFile> readEventFile(const QString& path);

} // namespace zek::annalist
