// Fetches the current recorder's event list into its file, and erases the recorder's events.
#pragma once

#include "plugins/event_list/event_file.h"

#include <memory>

namespace zek::linkwell {
class cIEDevent;
}

namespace zek::annalist {

/// The file of the list lies in the recorder's records folder, and is replaced only by a whole new download.
inline constexpr char eventFileName[] = "TempEvent";

struct FetchedEvents {
    EventFile file;
    /// As the recorder reported it.
    int count = 0;
};

/// Calls wait in the event loop; the link may be left or joined again meanwhile.
class EventSource {
public:
    EventSource(QString deviceName, QString recordsFolder);
    ~EventSource();

    /// Joins the recorder's link, or rejoins it after it has been lost.
    void join();
    void leave();
    bool isConnected() const;

    QString filePath() const;
    /// The list, when this call has downloaded a whole file that opens; nothing otherwise.
    std::optional<FetchedEvents> fetch();
    /// Its result says nothing of what the recorder still holds; only a fetch tells.
    void eraseAll();

private:
    QString m_deviceName;
    QString m_folder;
    /// Whoever calls it holds a copy meanwhile, since leaving drops it.
    std::shared_ptr<linkwell::cIEDevent> m_service;
};

} // namespace zek::annalist
