#include "device_comms/request_socket.h"

#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"

#include "platform/core/bytes.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/ports.h"
#include "platform/net/tcp_connection.h"

namespace zek::linkwell {

namespace {

constexpr char keepAliveCode[] = "SYSTPING";

struct ConnectError {
    std::errc error;
    const char* text;
};

constexpr ConnectError connectErrors[] = {
    {std::errc::bad_address, "The lpSockAddrLen argument is incorrect.\n"},
    {std::errc::invalid_argument, "The socket is already bound to an address.\n"},
    {std::errc::too_many_files_open, "No more file descriptors are available.\n"},
    {std::errc::not_a_socket, "The descriptor is a file, not a socket.\n"},
    {std::errc::destination_address_required, "A destination address is required.\n"},
    {std::errc::address_family_not_supported, "Addresses in the specified family cannot be used with this socket.\n"},
    {std::errc::address_in_use, "The specified address is already in use.\n"},
    {std::errc::address_not_available, "The specified address is not available from the local machine.\n"},
    {std::errc::network_unreachable, "The network cannot be reached from this host at this time.\n"},
    {std::errc::no_buffer_space, "No buffer space is available. The socket cannot be connected.\n"},
    {std::errc::already_connected, "The socket is already connected.\n"},
    {std::errc::not_connected, "The socket is not connected.\n"},
    {std::errc::timed_out, "The attempt to connect timed out without establishing a connection. \n"},
    {std::errc::connection_refused, "The attempt to connect was forcefully rejected.\n"},
};

QString connectErrorText(std::error_code error)
{
    const auto* known =
        std::ranges::find_if(connectErrors, [&](const ConnectError& each) { return error == each.error; });
    return known != std::end(connectErrors) ? known->text : format("OnConnect error: %d", error.value());
}

/// No server stands between this socket and the recorder to take them out.
void dropKeepAlives(QByteArray& received)
{
    while (received.startsWith(keepAliveCode)) {
        const auto size = sICMessage::frameSize(received);
        if (!size || received.size() < *size)
            return;
        received.remove(0, *size);
    }
}

} // namespace

CTSocketC::Outcome CTSocketC::exchange(const QString& address, const sPBReadFromIED& kind, const QByteArray& request)
{
    m_replyData.clear();
    m_replyWhole = false;
    // The unit is no link's device: the window is captioned with its address.
    const cAnswerWait wait(keelson::mainWindow(), address, *kind.text != '\0' ? kind.text : "Waiting for the IED",
                           cAnswerWait::Shown::OnceNoticed);
    // The user who cancelled a wait wants none of the requests that were still to come in it.
    if (wait.isCancelled())
        return m_outcome = Outcome::NotSent;

    const Milliseconds limit = kind.timeout;
    QByteArray received;
    const qsizetype expected = sICMessage::headerSize + kind.shortestReply;
    net::TcpConnection connection;
    QObject::connect(&connection, &net::TcpConnection::received, [&](const QByteArray& bytes) {
        received += bytes;
        dropKeepAlives(received);
        connection.setReadingPaused(received.size() > sICMessage::headerSize + sICMessage::maxDataSize);
    });
    const bool opening = connection.open(address, net::devicePort());
    if (opening)
        waitUntil([&] { return connection.isConnected() || !connection.isOpen() || wait.isCancelled(); }, limit);
    if (!connection.isConnected()) {
        if (wait.isCancelled())
            return m_outcome = Outcome::NotSent;
        if (connection.error() && m_onFailure == FailedConnection::Report)
            prompts::warn(connectErrorText(connection.error()));
        return m_outcome = Outcome::NotConnected;
    }
    if (!connection.send(sICMessage{kind.module, kind.command, request}.toBytes()))
        return m_outcome = Outcome::NotConnected;

    const auto complete = [&] {
        const auto size = sICMessage::frameSize(received);
        return size && !received.startsWith(keepAliveCode) && received.size() >= std::min(*size, expected);
    };
    waitUntil([&] { return complete() || !connection.isOpen() || wait.isCancelled(); }, limit);
    if (!complete())
        return m_outcome = wait.isCancelled() ? Outcome::Cancelled : Outcome::Unanswered;
    received.truncate(std::min(*sICMessage::frameSize(received), expected));
    m_replyData = sICMessage::fromBytes(received).data;
    m_replyWhole = m_replyData.size() >= kind.shortestReply;
    m_replyData = m_replyData.leftJustified(kind.shortestReply, '\0');
    return m_outcome = Outcome::Answered;
}

std::uint16_t CTSocketC::resultWord() const
{
    return ByteReader(m_replyData).u16();
}

QString CTSocketC::replyText() const
{
    return ByteReader(m_replyData).text(m_replyData.size());
}

} // namespace zek::linkwell
