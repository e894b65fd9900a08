#include "plugins/event_list/event_file.h"

#include "platform/core/text.h"

#include <QFile>

namespace zek::annalist {

namespace {

/// The lines without their ends, cut into pieces of at most `longestLine` bytes.
QStringList piecesOf(QByteArrayView contents)
{
    QStringList pieces;
    while (!contents.isEmpty()) {
        qsizetype end = contents.indexOf('\n');
        const qsizetype next = end < 0 ? contents.size() : end + 1;
        if (end < 0)
            end = contents.size();
        QByteArrayView line = contents.first(end);
        if (line.endsWith('\r'))
            line.chop(1);
        do {
            pieces.append(fromAnsi(line.first(std::min(line.size(), longestLine))));
            line = line.sliced(std::min(line.size(), longestLine));
        } while (!line.isEmpty());
        contents = contents.sliced(next);
    }
    return pieces;
}

} // namespace

EventFile parseEventFile(QByteArrayView contents)
{
    constexpr qsizetype firstEvent = 2; // after the heading and the line under it
    QStringList pieces = piecesOf(contents);
    EventFile file;
    file.heading = pieces.value(0);
    if (pieces.size() > firstEvent)
        file.events = pieces.sliced(firstEvent);
    return file;
}

std::optional<EventFile> readEventFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parseEventFile(contents);
}

} // namespace zek::annalist
