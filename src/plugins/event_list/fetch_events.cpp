#include "plugins/event_list/fetch_events.h"

#include "console_framework/core/folders.h"
#include "device_comms/services/ied_event.h"
#include "platform/core/files.h"

#include <QFileInfo>

namespace zek::annalist {

QString eventFilePath(const QString& recordsFolder)
{
    return joinPath(recordsFolder, eventFileName);
}

Status keepErasedEvents(const QString& recordsFolder, const QDateTime& when, QString* kept)
{
    const QString stem = "Erased events " + when.toString("yyyy-MM-dd hh-mm-ss");
    QString target = joinPath(recordsFolder, stem + ".txt");
    // Two erasures within a second keep both lists.
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = joinPath(recordsFolder, QString("%1 (%2).txt").arg(stem).arg(copy));
    Status copied = copyFile(eventFilePath(recordsFolder), target);
    if (copied && kept)
        *kept = target;
    return copied;
}

std::optional<FetchedEvents> fetchEvents(linkwell::cIEDevent& service, const QString& recordsFolder)
{
    if (!service.IsConnected() || recordsFolder.isEmpty() || keelson::MKDIR_EX(recordsFolder) != 0)
        return std::nullopt;
    const QString path = eventFilePath(recordsFolder);
    int count = 0;
    // The download is renamed into place only once it has arrived whole.
    if (service.GetEventList(path, count) != linkwell::result::Ok ||
        service.lastTransfer().overallResult() != linkwell::result::Ok)
        return std::nullopt;
    std::optional<EventFile> file = readEventFile(path);
    if (!file)
        return std::nullopt;
    return FetchedEvents{std::move(*file), count};
}

} // namespace zek::annalist
