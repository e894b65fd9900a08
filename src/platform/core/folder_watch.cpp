#include "platform/core/folder_watch.h"

#include <QFile>

#include <algorithm>
#include <array>

#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zek {

namespace {

constexpr std::uint32_t Changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE |
                                  IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
/// The folder itself went, or the kernel dropped reports: the watch says nothing any more.
constexpr std::uint32_t WatchLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW | IN_UNMOUNT;

/// Whether the kernel hears of every change in the folder: on a share, another computer's changes pass it by.
bool changesAreReported(const QByteArray& folder)
{
    struct statfs system;
    if (::statfs(folder.constData(), &system) != 0)
        return false;
    // NFS, SMB, CIFS, SMB2, FUSE, 9P, Ceph, AFS, Coda, NCP.
    constexpr std::array<unsigned long, 10> shared = {0x6969,     0x517B,     0xFF534D42, 0xFE534D42, 0x65735546,
                                                      0x01021997, 0x00C36400, 0x5346414F, 0x73757245, 0x564C};
    return std::ranges::find(shared, static_cast<unsigned long>(system.f_type)) == shared.end();
}

} // namespace

FolderWatch::FolderWatch(QString folder) : m_folder(std::move(folder)) {}

FolderWatch::~FolderWatch()
{
    disarm();
}

std::uint64_t FolderWatch::generation()
{
    bool changed = m_watch < 0 || drain();
    if (m_watch < 0) {
        arm();
        changed = true;
    }
    // The folder's own stamp as well: files come and go through its entries.
    const FileStamp stamp = fileStamp(m_folder);
    changed = changed || !(stamp == m_stamp) || stamp.size < 0;
    m_stamp = stamp;
    if (changed)
        ++m_generation;
    return m_generation;
}

void FolderWatch::arm()
{
    const QByteArray folder = QFile::encodeName(m_folder);
    if (!changesAreReported(folder))
        return;
    if (m_queue < 0)
        m_queue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_queue >= 0)
        m_watch = ::inotify_add_watch(m_queue, folder.constData(), Changes | IN_ONLYDIR);
}

bool FolderWatch::drain()
{
    alignas(inotify_event) std::array<char, 16384> buffer;
    bool any = false;
    for (;;) {
        const ssize_t length = ::read(m_queue, buffer.data(), buffer.size());
        if (length <= 0)
            break;
        any = true;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->mask & WatchLost) {
                disarm();
                return true;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return any;
}

void FolderWatch::disarm()
{
    if (m_queue >= 0)
        ::close(m_queue);
    m_queue = -1;
    m_watch = -1;
}

} // namespace zek
