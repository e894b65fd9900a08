// Serves the pages' read requests: one meter service and one cache for each connection, and the group whose
// keys are in the service's reading list.
#pragma once

#include "plugins/meters/meter_cache.h"

#include <memory>

namespace zek::meters {

enum class ReadOutcome {
    Busy,    ///< Another request is being served; try again later.
    Values,  ///< The page's group was read again.
    Layout,  ///< The page's group was loaded and read for the first time: lay the page out anew.
    Failed,  ///< Nothing to draw; the last values stand.
    ShutDown ///< The meter views are closing.
};

struct ReadAnswer {
    ReadOutcome outcome = ReadOutcome::Failed;
    Result code = 0; ///< The service's error, when it gave one.
};

class MeterReader {
public:
    MeterReader(QString deviceName, QString recordsFolder)
        : m_deviceName(std::move(deviceName)), m_recordsFolder(std::move(recordsFolder))
    {
    }
    MeterReader(const MeterReader&) = delete;
    ~MeterReader();

    /// Makes the service and the cache, and reads the group list. Nothing on success; the error, or
    /// `NotConnected` when the link is down.
    std::optional<Result> connect();
    /// Writes the cache and drops the service with it; a request that is out fails.
    void disconnect();
    /// The recorder's settings are about to change: the cache is written and dropped, the definitions forgotten.
    void settingsChanging();
    /// For good: every later request answers `ShutDown` without touching the link.
    void shutDown() { m_shutDown = true; }

    ReadAnswer read(int groupIndex);
    std::optional<sMeterGroupDef> group(int groupIndex);

    bool isBusy() const { return m_busy; }
    bool isShutDown() const { return m_shutDown; }
    int groupCount() const { return m_groupCount; }
    int loadedGroup() const { return m_loadedGroup; }
    /// Held by the caller for the length of its call, as a hint may drop the reader's own meanwhile.
    std::shared_ptr<cIEDmeter> service() const { return m_service; }
    cMeterCache* cache() const { return m_cache.get(); }

private:
    /// Marks the reader busy for as long as it lives.
    class BusyScope;

    QString m_deviceName;
    QString m_recordsFolder;
    // Shared with the call that is waiting on them, since a hint may drop them meanwhile.
    std::shared_ptr<cIEDmeter> m_service;
    std::shared_ptr<cMeterCache> m_cache;
    int m_groupCount = 0;
    int m_loadedGroup = -1;
    bool m_busy = false;
    bool m_shutDown = false;
};

} // namespace zek::meters
