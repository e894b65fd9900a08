// Fetches the recorder's event list into its file in the recorder's records folder.
#pragma once

#include "plugins/event_list/event_file.h"

#include "platform/core/files.h"

#include <QDateTime>

#include <optional>

namespace zek::linkwell {
class cIEDevent;
}

namespace zek::annalist {

/// The file of the list, which only a whole new download replaces.
inline constexpr char eventFileName[] = "TempEvent";

struct FetchedEvents {
    EventFile file;
    /// As the recorder reported it.
    int count = 0;
};

QString eventFilePath(const QString& recordsFolder);

/// Copies the list just fetched to a file of its own, "Erased events YYYY-MM-DD hh-mm-ss.txt" beside it, which no
/// later fetch replaces: the list file holds only what the recorder holds now. Gives the copy's path.
Status keepErasedEvents(const QString& recordsFolder, const QDateTime& when, QString* kept = nullptr);

/// The list, when this call has downloaded a whole file that opens; nothing otherwise, and the file of an earlier
/// fetch stays. Waits in the event loop: the caller keeps the service alive meanwhile.
std::optional<FetchedEvents> fetchEvents(linkwell::cIEDevent& service, const QString& recordsFolder);

} // namespace zek::annalist
