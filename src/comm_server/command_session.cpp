#include "comm_server/command_session.h"

#include <QScopedValueRollback>

namespace zek::skiffer {

namespace {

/// A longer line is ignored, and a client with more unread replies than this is not read.
constexpr qsizetype bufferSize = 32768;

} // namespace

CommandSession::CommandSession(int descriptor)
{
    connect(&m_connection, &net::TcpConnection::received, this, &CommandSession::onData);
    connect(&m_connection, &net::TcpConnection::drained, this, &CommandSession::onDrained);
    connect(&m_connection, &net::TcpConnection::ended, this, &CommandSession::closed);
    m_connection.adopt(descriptor);
    m_connection.setSystemBufferSize(bufferSize);
}

void CommandSession::sendLine(const QByteArray& line)
{
    m_connection.send(QByteArray(line + '\n'));
    m_behind = m_connection.unsentBytes() > bufferSize;
    m_connection.setReadingPaused(m_behind);
}

void CommandSession::sendVerdict(bool ok)
{
    sendLine(ok ? "OK" : "ERROR");
}

void CommandSession::sendPortReply(quint16 port, const QByteArray& address)
{
    sendLine("OK;" + QByteArray::number(port) + ';' + address);
}

void CommandSession::sendFailure(const QByteArray& text)
{
    sendLine("ERROR;" + text);
}

void CommandSession::onData(const QByteArray& bytes)
{
    m_received += bytes;
    takeLines();
}

void CommandSession::onDrained()
{
    m_behind = false;
    takeLines();
    m_connection.setReadingPaused(m_behind);
}

void CommandSession::takeLines()
{
    // A command may have the lines that have arrived meanwhile read at once: they join the ones being taken.
    if (m_taking)
        return;
    const QScopedValueRollback taking(m_taking, true);
    qsizetype start = 0;
    while (!m_behind && start < m_received.size()) {
        const qsizetype end = m_received.indexOf('\n', start);
        const qsizetype stop = end < 0 ? m_received.size() : end;
        const qsizetype room = std::max<qsizetype>(bufferSize - m_line.size(), 0);
        if (stop - start > room)
            m_lineTooLong = true;
        m_line.append(QByteArrayView(m_received).sliced(start, std::min(stop - start, room)));
        if (end < 0) {
            start = m_received.size();
            break;
        }
        start = end + 1;
        const QByteArray line = std::exchange(m_line, {});
        if (!std::exchange(m_lineTooLong, false))
            emit lineReceived(line);
    }
    m_received.remove(0, start);
}

} // namespace zek::skiffer
