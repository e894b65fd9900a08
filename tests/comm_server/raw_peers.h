// Peers that our own connection class cannot be, made with Python's sockets: a client that stops sending and reads on,
// and a recorder that never answers a connection.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zek::test {

inline const QString python = QStringLiteral("/usr/bin/python3");

/// Python's arguments for a client that sends `bytes` to a port of this computer, stops sending if asked, and prints
/// what arrives, in hex, until the other side closes or resets.
inline QStringList rawClient(quint16 port, const QByteArray& bytes, bool stopSending)
{
    static const char code[] = R"(
import socket, sys
got = b''
try:
    s = socket.create_connection(('127.0.0.1', int(sys.argv[1])))
    s.sendall(bytes.fromhex(sys.argv[2]))
    if sys.argv[3] == '1':
        s.shutdown(socket.SHUT_WR)
    while True:
        block = s.recv(65536)
        if not block:
            break
        got += block
except OSError:
    pass
print('got', got.hex())
)";
    return {"-c", code, QString::number(port), QString::fromLatin1(bytes.toHex()), stopSending ? "1" : "0"};
}

/// What `rawClient` received; "(not run)" when it did not get that far.
inline QByteArray rawReceived(const QString& output)
{
    const QString text = output.trimmed();
    return text.startsWith("got") ? QByteArray::fromHex(text.mid(3).trimmed().toLatin1()) : "(not run)";
}

/// Python's arguments for a listener on a port of the system's choosing, which it prints, with room for `backlog`
/// connections in its queue; then it runs `then`.
inline QStringList loopbackListener(int backlog, const char* then)
{
    static const char code[] = R"(
import socket, sys, time
s = socket.socket()
s.bind(('127.0.0.1', 0))
s.listen(int(sys.argv[1]))
print(s.getsockname()[1], flush=True)
exec(sys.argv[2])
)";
    return {"-c", code, QString::number(backlog), then};
}

/// A listener that takes one connection into its queue and leaves every later one unanswered.
inline QStringList silentListener()
{
    return loopbackListener(0, "time.sleep(600)");
}

/// A listener that takes each connection and ends it at once, or once the first bytes have arrived.
inline QStringList droppingListener(bool afterFirstBytes = false)
{
    return loopbackListener(8, afterFirstBytes ? "while True:\n c = s.accept()[0]\n c.recv(64)\n c.close()"
                                               : "while True: s.accept()[0].close()");
}

} // namespace zek::test
