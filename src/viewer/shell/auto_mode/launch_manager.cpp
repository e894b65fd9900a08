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

bool CLaunchManager::switchOff()
{
    return !m_server || m_server->EnableAutoRun(false) == autorun::success;
}

std::optional<QueuedRecord> CLaunchManager::FetchNext() const
{
    QueuedRecord next;
    if (!m_server || m_server->GetRecordNameAndShowName(next.path, next.showName) != autorun::success)
        return std::nullopt;
    return next;
}

bool CLaunchManager::RemoveRecord(const QString& path)
{
    if (!m_server)
        return true;
    QueuedRecord first;
    // A record that somebody else took out meanwhile is gone as wanted.
    return m_server->DeleteRecordFromRegistry(path) == autorun::success ||
           m_server->GetRecordNameAndShowName(first.path, first.showName) != autorun::success || first.path != path;
}

bool CLaunchManager::tellOfTrouble(const QString& text)
{
    return m_server && m_server->tellOfTrouble(text);
}

bool WriteQueueEntry(const QString& path, const QString& showName)
{
    return !path.isEmpty() && viewerKey().child("AutoSessionFiles").setText(path, showName);
}

} // namespace zek::sarvex
