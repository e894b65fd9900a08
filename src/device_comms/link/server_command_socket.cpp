#include "device_comms/link/server_command_socket.h"

#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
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

namespace {

bool lastAskGivenUp = false;

} // namespace

std::optional<QByteArray> cServerCommandSocket::ask(const sSkifferCommand& command, const QStringList& fields)
{
    const cAnswerWait wait(keelson::mainWindow(), "Skiffer", command.text, cAnswerWait::Shown::OnceNoticed, "Skiffer");
    cServerCommandSocket socket;
    const bool opened = socket.open();
    lastAskGivenUp = !opened && socket.wasOpenCancelled();
    if (!opened || !socket.sendCommand(command, fields) || command.timeout == 0s)
        return std::nullopt;
    return socket.takeReply(command);
}

bool cServerCommandSocket::wasLastAskGivenUp()
{
    return lastAskGivenUp;
}

bool cServerCommandSocket::open()
{
    return Open(net::skifferPort());
}

bool cServerCommandSocket::sendCommand(const sSkifferCommand& command, const QStringList& fields)
{
    const QStringList line = QStringList{command.word} + fields;
    return std::ranges::all_of(line, isValidField) && Send(toAnsi(QString(line.join(';') + '\n')));
}

std::optional<QByteArray> cServerCommandSocket::takeReply(const sSkifferCommand& command)
{
    const cAnswerWait wait(keelson::mainWindow(), "Skiffer", command.text, cAnswerWait::Shown::OnceNoticed, "Skiffer");
    return takeLine(command.timeout, [&wait] { return wait.isCancelled(); });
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
