#include "comm_server/command_port.h"

#include "platform/net/peer_user.h"
#include "platform/net/ports.h"

#include <unistd.h>

namespace zek::skiffer {

cCommandPort::cCommandPort()
{
    QObject::connect(&m_connection, &net::TcpConnection::received, [this](const QByteArray& bytes) {
        m_receivedText += bytes.left(maxReceivedText - m_receivedText.size());
    });
}

bool cCommandPort::open()
{
    return m_connection.openOwnAndWait(net::skifferPort(), 4s);
}

bool cCommandPort::send(QByteArrayView line)
{
    return m_connection.send(line);
}

cCommandPort::StopOutcome cCommandPort::stopServer()
{
    const quint16 number = net::skifferPort();
    cCommandPort port;
    if (!port.open()) {
        // A server that does not take the connection is nobody's that the kernel could name.
        if (port.error().category() == net::peerLookupCategory() || port.error() == std::errc::timed_out)
            return StopOutcome::CannotTell;
        // Another user's takes the connection and resets it at once, perhaps before this end has looked. A program of
        // the user's own that listens there and drops it is no Skiffer: the user's own Skiffer serves the user.
        if (port.error() == std::errc::permission_denied || port.error() == std::errc::connection_reset) {
            const auto listener = net::loopbackListener(number);
            return listener && listener->user == ::geteuid() ? StopOutcome::NoneRunning : StopOutcome::AnotherUsers;
        }
        return StopOutcome::NoneRunning;
    }
    const auto listener = net::loopbackListener(number);
    if (!port.send("QuitNow\n"))
        return StopOutcome::NoneRunning;
    // A new server that found the port still taken would give way to one that is about to end.
    if (!waitUntil([&] { return !port.m_connection.isOpen(); }, 5s))
        return StopOutcome::StillRunning;
    // A Skiffer that quits lets go of its port as it ends. A program of the user's own that takes each connection and
    // drops it, perhaps only after the line arrived, still listens there, and is no Skiffer.
    const auto stillListening = [&] {
        const auto now = net::loopbackListener(number);
        return now && now->inode == listener->inode;
    };
    if (listener && !waitUntil([&] { return !stillListening(); }, 5s))
        return StopOutcome::NoneRunning;
    return StopOutcome::Stopped;
}

QString cCommandPort::describe(StopOutcome outcome)
{
    const quint16 port = net::skifferPort();
    switch (outcome) {
    case StopOutcome::Stopped:
        return QString("Your Skiffer on port %1 has ended.").arg(port);
    case StopOutcome::NoneRunning:
        return QString("No Skiffer of yours is running on port %1.").arg(port);
    case StopOutcome::AnotherUsers:
        return QString("The Skiffer on port %1 is another user's, and was left alone.").arg(port);
    case StopOutcome::CannotTell: {
        const std::error_code cause = net::peerLookupFailure();
        return QString("Whose Skiffer listens on port %1 cannot be told, so it was left alone: %2.")
            .arg(port)
            .arg(cause ? QString::fromStdString(cause.message()) : QString("it did not take the connection"));
    }
    case StopOutcome::StillRunning:
        return QString("Your Skiffer on port %1 was told to quit, but has not ended.").arg(port);
    }
    return {};
}

} // namespace zek::skiffer
