// A plain TCP client with which the tests talk to Skiffer.
#pragma once

#include "platform/net/ports.h"
#include "platform/net/tcp_connection.h"

namespace zek::test {

class Client {
public:
    explicit Client(quint16 port = net::skifferPort())
    {
        QObject::connect(&connection, &net::TcpConnection::received,
                         [this](const QByteArray& bytes) { held += bytes; });
        connection.openAndWait(net::loopback, port, patience);
    }

    /// Without its line feed; empty when none comes.
    QByteArray line()
    {
        waitUntil([this] { return held.contains('\n') || !connection.isOpen(); }, patience);
        return take(held.indexOf('\n') + 1).trimmed();
    }

    QByteArray ask(const QByteArray& command)
    {
        connection.send(QByteArray(command + '\n'));
        return line();
    }

    QByteArray take(qsizetype count)
    {
        waitUntil([&] { return held.size() >= count || !connection.isOpen(); }, patience);
        QByteArray bytes = held.left(count);
        held.remove(0, count);
        return bytes;
    }

    bool waitForEnd()
    {
        return waitUntil([this] { return !connection.isOpen(); }, patience);
    }

    static constexpr Milliseconds patience = 20s;
    QByteArray held;
    net::TcpConnection connection;
};

} // namespace zek::test
