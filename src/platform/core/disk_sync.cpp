#include "platform/core/disk_sync.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace zek {
namespace {

Status syncOne(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Status::failure(qt_error_string(errno));
    const int code = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    // Some network file systems offer no such operation for folders.
    return code == 0 || code == EINVAL ? Status{} : Status::failure(qt_error_string(code));
}

} // namespace

Status syncToDisk(const QString& path)
{
    const Status contents = syncOne(path);
    return contents ? syncOne(QFileInfo(path).absolutePath()) : contents;
}

} // namespace zek
