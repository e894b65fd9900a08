// One client's connection to the command port.
#pragma once

#include "platform/net/tcp_connection.h"

namespace zek::skiffer {

/// Its owner deletes it, later, once it has signalled `closed`. A client that does not read its replies is not
/// read either, so what is held for it stays bounded however much it sends. A client that sends many lines at once
/// has a few taken at once and the rest queued, with those of other such clients, a few lines at each turn of the
/// event loop, so that it holds up no other client; the replies to the lines taken together are sent together.
class CommandSession : public QObject {
    Q_OBJECT

public:
    explicit CommandSession(int descriptor);

    /// Signals the lines that have arrived, without waiting for the event loop, unless the client is behind.
    void receivePending() { m_connection.receivePending(); }
    bool isOpen() const { return m_connection.isOpen(); }
    /// It has closed its connection, rather than only stopped sending.
    bool hasLeft() const { return m_connection.peerHasLeft(); }

    void sendLine(const QByteArray& line);
    void sendVerdict(bool ok);
    void sendPortReply(quint16 port, const QByteArray& address);
    void sendFailure(const QByteArray& text);

    /// Counts `work` as owing the client a reply until it is destroyed: a client that has stopped sending keeps its
    /// connection until it has every reply.
    void owe(QObject& work);
    int owedReplies() const { return m_owed; }

signals:
    /// Without its line feed.
    void lineReceived(const QByteArray& line);
    void closed();

private:
    void onData(const QByteArray& bytes);
    void onDrained();
    void onEnded();
    void onPeerFinished();
    /// Signals up to `most` of the whole lines held, until the client falls behind with its replies, and sends the
    /// replies. Gives how many it took.
    int takeLines(int most);
    /// Takes a first few lines at once, and queues the rest.
    void serve();
    bool hasWaitingLines() const { return !m_behind && m_received.contains('\n'); }
    static void takeQueuedTurn();
    void updateReading();
    void flushReplies();
    void closeWhenDone();

    net::TcpConnection m_connection;
    QByteArray m_received; ///< Not yet taken: at most one block, held while the client is behind or waits its turn.
    QByteArray m_line;
    QByteArray m_replies; ///< To the lines being taken, sent together after them.
    int m_owed = 0;
    bool m_lineTooLong = false;
    bool m_behind = false;
    bool m_taking = false;
    bool m_queued = false;
    bool m_peerDone = false;
    /// Its connection has ended; what it sent is still carried out.
    bool m_gone = false;
    bool m_closed = false;
};

} // namespace zek::skiffer
