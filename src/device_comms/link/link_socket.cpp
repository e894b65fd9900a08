#include "device_comms/link/link_socket.h"

#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/message.h"
#include "platform/net/ports.h"

namespace zek::linkwell {

namespace {

constexpr Milliseconds connectTimeout = 20s;
/// A peer that sends this much unasked is not read any further until the buffer has been emptied.
constexpr qsizetype bufferLimit = 1024 * 1024;

} // namespace

cLinkSocket::cLinkSocket(std::function<void()> onLost, std::function<void()> onClosed)
{
    QObject::connect(&m_connection, &net::TcpConnection::received, [this](const QByteArray& bytes) {
        m_received += bytes;
        m_connection.setReadingPaused(m_received.size() > bufferLimit);
    });
    QObject::connect(&m_connection, &net::TcpConnection::connected, [this] { m_established = true; });
    QObject::connect(&m_connection, &net::TcpConnection::ended,
                     [this, onLost = std::move(onLost), onClosed = std::move(onClosed)] {
                         const auto& tell = m_connection.error() ? onLost : onClosed;
                         if (m_established && tell)
                             tell();
                     });
}

bool cLinkSocket::Open(quint16 port)
{
    m_port = port;
    m_openCancelled = false;
    // Skiffer takes a connection at once; one that it keeps waiting is counted, and its Cancel gives the connection
    // up, as a request's.
    const cAnswerWait wait(keelson::mainWindow(), "Skiffer", "Waiting for Skiffer", cAnswerWait::Shown::OnceNoticed,
                           "Skiffer");
    if (m_connection.openOwnAndWait(port, connectTimeout, [&wait] { return wait.isCancelled(); }))
        return true;
    m_openCancelled = wait.isCancelled();
    const std::error_code error =
        m_connection.error() ? m_connection.error() : std::make_error_code(std::errc::timed_out);
    m_lastError = QString::fromStdString(error.message());
    return false;
}

bool cLinkSocket::reopen()
{
    m_received.clear();
    m_replyOverdue = false;
    m_connection.setReadingPaused(false);
    return Open(m_port);
}

bool cLinkSocket::Send(QByteArrayView bytes)
{
    if (!isLinkDown() && m_connection.send(bytes))
        return true;
    m_lastError = "Not Connected";
    return false;
}

std::optional<QByteArray> cLinkSocket::takeFrame(Milliseconds timeout, UserInput input,
                                                 const std::function<bool()>& giveUp)
{
    std::optional<QByteArray> frame;
    const auto settled = [&] {
        if (isLinkDown() || giveUp())
            return true;
        frame = takeWholeFrame();
        if (frame && std::exchange(m_firstFrameIsLate, false))
            frame = takeWholeFrame();
        return frame || isRefused();
    };
    waitUntil(settled, timeout, input);
    return frame;
}

void cLinkSocket::dropLateFrames()
{
    m_connection.receivePending();
    while (takeWholeFrame()) {
    }
    m_firstFrameIsLate = !m_received.isEmpty();
    m_connection.setReadingPaused(m_received.size() > bufferLimit);
}

std::optional<QByteArray> cLinkSocket::takeWholeFrame()
{
    const auto size = sICMessage::frameSize(m_received);
    if (isRefused() || !size || m_received.size() < *size)
        return std::nullopt;
    QByteArray frame = m_received.left(*size);
    m_received.remove(0, *size);
    return frame;
}

} // namespace zek::linkwell
