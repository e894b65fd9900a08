#include "viewer/shell/auto_mode/launch_manager.h"

#include "autorun_server/auto_run_interface.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {
namespace {

using autorun::IAutoRun;

std::unique_ptr<IAutoRun> createServer()
{
    try {
        return automation::create<IAutoRun>(IAutoRun::progId);
    } catch (const automation::Error&) {
        return nullptr;
    }
}

} // namespace

CLaunchManager::CLaunchManager() : m_server(createServer()) {}

CLaunchManager::~CLaunchManager() = default;

std::optional<bool> CLaunchManager::isAutoMode() const
{
    if (!m_server)
        return std::nullopt;
    bool enabled = false;
    m_server->isAutoMode(enabled);
    return enabled;
}

void CLaunchManager::switchOff()
{
    if (m_server)
        m_server->EnableAutoRun(false);
}

std::optional<QueuedRecord> CLaunchManager::FetchNext() const
{
    QueuedRecord next;
    if (!m_server || m_server->GetRecordNameAndShowName(next.path, next.showName) != autorun::success)
        return std::nullopt;
    return next;
}

void CLaunchManager::RemoveRecord(const QString& path)
{
    if (m_server)
        m_server->DeleteRecordFromRegistry(path);
}

void CLaunchManager::tellOfTrouble(const QString& text)
{
    if (m_server)
        m_server->tellOfTrouble(text);
}

bool WriteQueueEntry(const QString& path, const QString& showName)
{
    return !path.isEmpty() && viewerKey().child("AutoSessionFiles").setText(path, showName);
}

} // namespace zek::sarvex
