// One client's connection to the command port.
#pragma once

#include "platform/net/tcp_connection.h"

namespace zek::skiffer {

/// Deletes itself when the client has gone.
class CommandSession : public QObject {
    Q_OBJECT

public:
    CommandSession(int descriptor, QObject* parent);

    /// Signals the lines that have arrived, without waiting for the event loop.
    void receivePending() { m_connection.receivePending(); }
    bool isOpen() const { return m_connection.isOpen(); }

    void sendLine(const QByteArray& line);
    void sendVerdict(bool ok);
    void sendPortReply(quint16 port, const QByteArray& address);
    void sendFailure(const QByteArray& text);

signals:
    /// Without its line feed.
    void lineReceived(const QByteArray& line);
    void closed();

private:
    void onData(const QByteArray& bytes);

    net::TcpConnection m_connection;
    QByteArray m_line;
    bool m_lineTooLong = false;
};

} // namespace zek::skiffer
