#include "device_comms/link/server_command_socket.h"

#include "platform/core/text.h"
#include "platform/net/ports.h"

namespace zek::linkwell {

namespace {

constexpr qsizetype maxLineLength = 1024;

} // namespace

bool cServerCommandSocket::isValidField(const QString& field)
{
    return !field.contains(';') && !field.contains('\r') && !field.contains('\n');
}

std::optional<QByteArray> cServerCommandSocket::ask(const QStringList& fields, Milliseconds timeout)
{
    cServerCommandSocket socket;
    if (!socket.open() || !socket.sendCommand(fields) || timeout == 0ms)
        return std::nullopt;
    return socket.takeLine(timeout);
}

bool cServerCommandSocket::open()
{
    return Open(net::skifferPort());
}

bool cServerCommandSocket::sendCommand(const QStringList& fields)
{
    return std::ranges::all_of(fields, isValidField) && Send(toAnsi(QString(fields.join(';') + '\n')));
}

std::optional<QByteArray> cServerCommandSocket::takeLine(Milliseconds timeout, const std::function<bool()>& giveUp)
{
    waitUntil([&] { return HasLine() || isLinkDown() || (giveUp && giveUp()); }, timeout);
    if (!HasLine())
        return std::nullopt;
    const qsizetype length = m_received.indexOf('\n') + 1;
    QByteArray line = m_received.left(std::min(length, maxLineLength));
    m_received.remove(0, length);
    return line;
}

} // namespace zek::linkwell
