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

    enum class StopOutcome {
        Stopped,
        NoneRunning,
        /// Another user's server holds the port, and was left alone.
        AnotherUsers,
        /// Whose server holds the port cannot be known (`net::peerLookupFailure`, or it did not take the
        /// connection); it was left alone.
        CannotTell,
        /// The user's own server was told, but did not end in time.
        StillRunning,
    };
    /// Sends "QuitNow" to the user's own server and waits up to 5 s until it is gone and its port free.
    static StopOutcome stopServer();
    /// A sentence for the user, such as KillSkiffer prints.
    static QString describe(StopOutcome outcome);

    /// Why the last `open` failed; empty when nothing listened, or when it merely timed out.
    std::error_code error() const { return m_connection.error(); }

private:
    net::TcpConnection m_connection;
    QByteArray m_receivedText;
};

} // namespace zek::skiffer
