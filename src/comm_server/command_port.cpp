#include "comm_server/command_port.h"

#include "platform/net/ports.h"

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

bool cCommandPort::stopServer()
{
    cCommandPort port;
    if (!port.open() || !port.send("QuitNow\n"))
        return false;
    // A new server that found the port still taken would give way to one that is about to end.
    waitUntil([&] { return !port.m_connection.isOpen(); }, 5s);
    return true;
}

} // namespace zek::skiffer
