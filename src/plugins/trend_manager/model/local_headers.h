// Reads the headers of the local trend and trend-event files, each once for as long as the file stays the same.
#pragma once

#include "platform/core/files.h"
#include "plugins/trend_manager/model/trend_file.h"

#include <QHash>

#include <optional>
#include <vector>

namespace zek::drifter {

/// The wall-clock rendering, in the computer's zone, of a second count since 1970.
LocalSeconds localSecondsOf(std::int64_t secondsSince1970);

/// Nothing when the file is no readable trend or trend-event file.
std::optional<LocalHeader> readLocalHeader(const QString& path);

/// A file of a folder, with what the file system says of it.
struct FolderEntry {
    QString path;
    FileStamp stamp;
};

/// The files of `folder` whose names end in `suffix`, in any case, in plain order of names.
std::vector<FolderEntry> filesOf(const QString& folder, const char* suffix);

class LocalHeaderCache {
public:
    /// From the cache while the file's size and time are those that were read; `reread` tells which.
    std::optional<LocalHeader> headerOf(const QString& path, bool* reread = nullptr);
    std::optional<LocalHeader> headerOf(const QString& path, const FileStamp& stamp, bool* reread = nullptr);
    void forget(const QString& path) { m_headers.remove(path); }

private:
    struct Entry {
        FileStamp stamp;
        std::optional<LocalHeader> header;
    };
    QHash<QString, Entry> m_headers;
};

} // namespace zek::drifter
