#include "plugins/event_list/event_source.h"

#include "console_framework/core/folders.h"
#include "device_comms/services/ied_event.h"
#include "platform/core/files.h"

namespace zek::annalist {

EventSource::EventSource(QString deviceName, QString recordsFolder)
    : m_deviceName(std::move(deviceName)), m_folder(std::move(recordsFolder))
{
}

EventSource::~EventSource() = default;

void EventSource::join()
{
    m_service = std::make_shared<linkwell::cIEDevent>(m_deviceName);
}

void EventSource::leave()
{
    m_service.reset();
}

bool EventSource::isConnected() const
{
    return m_service && m_service->IsConnected();
}

QString EventSource::filePath() const
{
    return joinPath(m_folder, eventFileName);
}

std::optional<FetchedEvents> EventSource::fetch()
{
    const std::shared_ptr<linkwell::cIEDevent> service = m_service;
    if (!isConnected() || m_folder.isEmpty() || keelson::MKDIR_EX(m_folder) != 0)
        return std::nullopt;
    int count = 0;
    // The download replaces the file only once it has arrived whole, so an earlier list stays on failure.
    if (service->GetEventList(filePath(), count) != linkwell::result::Ok ||
        service->lastTransfer().overallResult() != linkwell::result::Ok)
        return std::nullopt;
    std::optional<EventFile> file = readEventFile(filePath());
    if (!file)
        return std::nullopt;
    return FetchedEvents{std::move(*file), count};
}

void EventSource::eraseAll()
{
    if (const std::shared_ptr<linkwell::cIEDevent> service = m_service; isConnected())
        service->DeleteAllEvents();
}

} // namespace zek::annalist
