// A connection to Skiffer that keeps what it receives until that is read.
#pragma once

#include "platform/net/tcp_connection.h"

#include <functional>
#include <optional>

namespace zek::linkwell {

/// Its operations wait in the event loop.
class cLinkSocket {
public:
    /// `onLost` is called when the connection fails, `onClosed` when the other side closes it in order.
    explicit cLinkSocket(std::function<void()> onLost = {}, std::function<void()> onClosed = {});

    /// Connects to a port of this computer on which a program of this user listens, under a wait whose Cancel gives
    /// it up.
    bool Open(quint16 port);
    /// The user cancelled the wait of the last `Open`.
    bool wasOpenCancelled() const { return m_openCancelled; }
    bool Send(QByteArrayView bytes);
    /// Also ends a running wait. What has been sent is still delivered.
    void close() { m_connection.close(); }
    /// Closes so that the server sees a failure, and gives up what it is still doing for this connection; a close in
    /// order would only say that nothing more is to be sent.
    void abandon() { m_connection.reset(); }
    bool isLinkDown() const { return !m_connection.isConnected(); }
    const QString& lastError() const { return m_lastError; }
    /// Skiffer took the connection of the last `Open` and ended it at once, as it does when its link to the
    /// recorder has failed.
    bool wasEndedAtOnce() const { return m_connection.error() == std::errc::connection_reset; }

    /// The next whole message; nothing when the time runs out, `giveUp` holds, the link goes down or `isRefused`.
    std::optional<QByteArray> takeFrame(Milliseconds timeout, UserInput input, const std::function<bool()>& giveUp);
    /// Forgets the replies that came after their requests had given up, so that none passes for the next one's.
    void dropLateFrames();

    /// A request has given up on its reply. Frames carry no ids, so should that reply still come, only a new
    /// connection keeps it apart from those of later requests.
    void noteOverdueReply() { m_replyOverdue = true; }
    bool needsReopening() const { return m_replyOverdue && !isLinkDown() && !isRefused(); }
    /// Connects to the same port anew, and forgets what has been received.
    bool reopen();

protected:
    QByteArray m_received;

private:
    /// Skiffer could not pass a request on. Its word stays in the buffer, and fails every later exchange too.
    bool isRefused() const { return m_received.startsWith("ERR "); }
    std::optional<QByteArray> takeWholeFrame();

    net::TcpConnection m_connection;
    QString m_lastError;
    quint16 m_port = 0;
    bool m_established = false;
    bool m_firstFrameIsLate = false;
    bool m_replyOverdue = false;
    bool m_openCancelled = false;
};

} // namespace zek::linkwell
