// Tells whether anything in a folder may have changed since it was last asked.
#pragma once

#include "platform/core/files.h"

#include <QString>

#include <cstdint>

namespace zek {

/// A large folder takes long to list, and mostly nothing in it has changed since the last time.
/// The kernel reports every change of a file in the folder; where it cannot, as on a share that other computers
/// write to, every call counts as a change.
class FolderWatch {
public:
    explicit FolderWatch(QString folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Goes up whenever something in the folder may have changed since the previous call: a listing made after a
    /// call holds every change made before it.
    std::uint64_t generation();

private:
    void arm();
    /// Reads the reports that wait; gives whether there were any.
    bool drain();
    void disarm();

    QString m_folder;
    int m_queue = -1;
    int m_watch = -1;
    FileStamp m_stamp;
    std::uint64_t m_generation = 0;
};

} // namespace zek
