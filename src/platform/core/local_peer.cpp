#include "platform/core/local_peer.h"

#include <QLocalSocket>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zek {

QString foreignPeer(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (socket.socketDescriptor() < 0 ||
        ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return QStringLiteral("the system does not say whose program is at the other end");
    if (peer.uid == ::geteuid())
        return {};
    const passwd* user = ::getpwuid(peer.uid);
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(peer.uid);
    return QStringLiteral("the other end is a program of user %1, not of yours").arg(name);
}

} // namespace zek
