#include "platform/core/locks.h"

#include "platform/core/files.h"
#include "platform/core/local_peer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zek {
namespace {

/// What a primary instance answers once it has the arguments of a later start.
constexpr char takenLine[] = "taken\n";
/// For a primary instance to take a later start's arguments: past it, one that has stopped or hangs, which still has
/// its connections accepted by the kernel, is told from one that is only busy.
constexpr Milliseconds longestHandOver = 30s;

QString runtimePath(const QString& name, const char* extension)
{
    return joinPath(runtimeFolder(), toBareFileName(name) + extension);
}

} // namespace

NamedLock::NamedLock(const QString& name, Milliseconds timeout, LockKind kind)
    : NamedLock(onFile(runtimePath(name, ".lock"), timeout, kind))
{
    // One of another user's could be held by that user for ever, or let go to fool this one.
    if (isHeld() && !isOwnEntry(m_descriptor)) {
        ::flock(m_descriptor, LOCK_UN);
        ::close(std::exchange(m_descriptor, -1));
    }
}

NamedLock NamedLock::onFile(const QString& path, Milliseconds timeout, LockKind kind)
{
    NamedLock lock;
    lock.m_descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto start = std::chrono::steady_clock::now();
    while (lock.isHeld() && ::flock(lock.m_descriptor, operation) != 0) {
        const auto waited = std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= timeout)
            ::close(std::exchange(lock.m_descriptor, -1));
        else
            std::this_thread::sleep_for(1ms);
    }
    return lock;
}

NamedLock NamedLock::onOpenFile(int descriptor, const QString& path)
{
    NamedLock lock;
    lock.m_descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (!lock.isHeld())
        return lock;
    struct stat open;
    struct stat named;
    if (::flock(lock.m_descriptor, LOCK_EX | LOCK_NB) != 0 || ::fstat(lock.m_descriptor, &open) != 0 ||
        ::stat(QFile::encodeName(path), &named) != 0 || open.st_dev != named.st_dev || open.st_ino != named.st_ino) {
        // The lock belongs to the open file, which the caller's descriptor shares: it goes with the duplicate.
        ::flock(lock.m_descriptor, LOCK_UN);
        ::close(std::exchange(lock.m_descriptor, -1));
    }
    return lock;
}

NamedLock NamedLock::ifUnused(const QString& path)
{
    NamedLock lock;
    lock.m_descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock.isHeld() && ::flock(lock.m_descriptor, LOCK_EX | LOCK_NB) != 0)
        ::close(std::exchange(lock.m_descriptor, -1));
    return lock;
}

NamedLock::NamedLock(NamedLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

NamedLock::~NamedLock()
{
    if (isHeld()) {
        // A child that has been forked but not yet started shares the descriptor, so closing alone may not release it.
        ::flock(m_descriptor, LOCK_UN);
        ::close(m_descriptor);
    }
}

SingleInstance::SingleInstance(const QString& name)
    : m_socketPath(runtimePath(name, ".instance")), m_lock(name + ".instance", 0ms)
{
    if (!isPrimary())
        return;
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->listen(m_socketPath);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            if (const QString foreign = foreignPeer(*socket); !foreign.isEmpty()) {
                qWarning("A hand-over to %s was refused: %s", qPrintable(m_socketPath), qPrintable(foreign));
                delete socket;
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QStringList arguments = QJsonDocument::fromJson(socket->readLine()).toVariant().toStringList();
                socket->write(takenLine);
                QMetaObject::invokeMethod(
                    this, [this, arguments] { emit anotherStarted(arguments); }, Qt::QueuedConnection);
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::notifyPrimary(const QStringList& arguments) const
{
    QLocalSocket socket;
    const auto connected = [&] {
        socket.connectToServer(m_socketPath);
        return socket.waitForConnected();
    };
    // The primary instance takes its lock a moment before it listens.
    if (!waitUntil(connected, 2s))
        return QStringLiteral("it does not answer");
    if (const QString foreign = foreignPeer(socket); !foreign.isEmpty())
        return foreign;
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    const auto answeredOrGone = [&] { return socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState; };
    if (!waitUntil(answeredOrGone, longestHandOver, UserInput::Hold))
        return QStringLiteral("it does not answer");
    if (!socket.canReadLine() || socket.readLine() != takenLine)
        return QStringLiteral("it did not take them");
    return {};
}

} // namespace zek
