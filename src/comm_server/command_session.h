// One client's connection to the command port.
#pragma once

#include "platform/net/tcp_connection.h"

namespace zek::skiffer {

/// Its owner deletes it, later, once it has signalled `closed`. A client that does not read its replies is not
/// read either, so what is held for it stays bounded however much it sends.
class CommandSession : public QObject {
    Q_OBJECT

public:
    explicit CommandSession(int descriptor);

    /// Signals the lines that have arrived, without waiting for the event loop, unless the client is behind.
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
    void onDrained();
    /// Signals the whole lines held, until the client falls behind with its replies.
    void takeLines();

    net::TcpConnection m_connection;
    QByteArray m_received; ///< Not yet taken: at most one block, held while the client is behind.
    QByteArray m_line;
    bool m_lineTooLong = false;
    bool m_behind = false;
    bool m_taking = false;
};

} // namespace zek::skiffer
