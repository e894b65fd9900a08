#include "platform/net/local_listener.h"

#include "platform/core/wait.h"
#include "platform/net/peer_user.h"
#include "platform/net/socket_address.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zek::net {

LocalListener::~LocalListener()
{
    close();
}

void LocalListener::close()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        std::exchange(m_notifier, nullptr)->deleteLater();
    }
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    m_port = 0;
}

bool LocalListener::listen(quint16 port)
{
    close();
    m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = socketAddress(INADDR_LOOPBACK, port);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(m_descriptor, generic, size) != 0 || ::listen(m_descriptor, SOMAXCONN) != 0 ||
        ::getsockname(m_descriptor, generic, &size) != 0) {
        close();
        return false;
    }

    m_port = ntohs(address.sin_port);
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::acceptPending);
    return true;
}

void LocalListener::acceptPending()
{
    while (m_notifier) {
        const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0 && !isOwnUsersPeer(descriptor)) {
            // Another user's program: it sees its connection reset, and nothing of ours reaches it.
            const linger reset{1, 0};
            ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(descriptor);
            continue;
        }
        if (descriptor >= 0) {
            emit accepted(descriptor);
            continue;
        }
        if (errno == EMFILE || errno == ENFILE) {
            // The connection stays pending, and would wake the event loop without end.
            m_notifier->setEnabled(false);
            QTimer::singleShot(100ms, m_notifier, [notifier = m_notifier] { notifier->setEnabled(true); });
        }
        return;
    }
}

} // namespace zek::net
