// A client of Skiffer's command port, with which a running Skiffer is told to quit.
#pragma once

#include "platform/net/tcp_connection.h"

namespace zek::skiffer {

/// Its operations wait in the event loop.
class cCommandPort {
public:
    static constexpr int maxReceivedText = 2047;

    cCommandPort();

    /// False at once when no server listens or another user's does, and after 4 s when it does not answer.
    bool open();
    bool send(QByteArrayView line);
    /// The first bytes that the server has sent.
    const QByteArray& receivedText() const { return m_receivedText; }

    /// Sends "QuitNow" to the user's own server and waits up to 1 s until it is gone and its port free. False when
    /// none of the user's was running.
    static bool stopServer();

private:
    net::TcpConnection m_connection;
    QByteArray m_receivedText;
};

} // namespace zek::skiffer
