#include "plugins/event_list/fetch_events.h"

#include "console_framework/core/folders.h"
#include "device_comms/services/ied_event.h"
#include "platform/core/files.h"

namespace zek::annalist {

QString eventFilePath(const QString& recordsFolder)
{
    return joinPath(recordsFolder, eventFileName);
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
