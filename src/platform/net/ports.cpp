#include "platform/net/ports.h"

#include "platform/core/files.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace zek::net {

namespace {

quint16 portFrom(const char* variable, quint16 usual)
{
    const int port = qEnvironmentVariableIntValue(variable);
    return port > 0 && port <= std::numeric_limits<quint16>::max() ? quint16(port) : usual;
}

/// In the user's own runtime folder, which no other user can read or write.
QString skifferPortFile()
{
    return joinPath(runtimeFolder(), "skiffer.port");
}

std::optional<quint16> portIn(const QByteArray& text)
{
    const int port = text.trimmed().toInt();
    return port > 0 && port <= std::numeric_limits<quint16>::max() ? std::optional(quint16(port)) : std::nullopt;
}

/// Whether the descriptor is open on the file that the path names now.
bool isStillAt(int descriptor, const QString& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// The note's writer holds a lock on it for as long as it runs; the kernel lets go of it when that process ends.
std::optional<quint16> recordedSkifferPort()
{
    const int descriptor = ::open(QFile::encodeName(skifferPortFile()), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<quint16> port;
    if (::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        char text[16] = {};
        if (const ssize_t size = ::read(descriptor, text, sizeof text - 1); size > 0)
            port = portIn(QByteArray(text, size));
    }
    ::close(descriptor);
    return port;
}

} // namespace

quint16 skifferPort()
{
    return recordedSkifferPort().value_or(preferredSkifferPort());
}

quint16 preferredSkifferPort()
{
    return portFrom("ZEK_SKIFFER_PORT", 3210);
}

SkifferPortNote::SkifferPortNote(quint16 port)
{
    // Written beside the note and renamed over it, already locked, so that a reader never sees it half written or
    // free while its Skiffer runs.
    const QString path = skifferPortFile();
    QByteArray partial = QFile::encodeName(path) + ".XXXXXX";
    const int descriptor = ::mkostemp(partial.data(), O_CLOEXEC);
    if (descriptor < 0)
        return;
    const QByteArray text = QByteArray::number(port) + '\n';
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::write(descriptor, text.data(), text.size()) != text.size() ||
        ::rename(partial.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(partial.constData());
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

SkifferPortNote::~SkifferPortNote()
{
    if (!isWritten())
        return;
    if (isStillAt(m_descriptor, skifferPortFile()))
        QFile::remove(skifferPortFile());
    ::close(m_descriptor);
}

void forgetStaleSkifferPort()
{
    const QString path = skifferPortFile();
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && isStillAt(descriptor, path))
        QFile::remove(path);
    ::close(descriptor);
}

quint16 devicePort()
{
    return portFrom("ZEK_DEVICE_PORT", 2000);
}

quint16 ftpPort()
{
    return portFrom("ZEK_FTP_PORT", 21);
}

} // namespace zek::net
