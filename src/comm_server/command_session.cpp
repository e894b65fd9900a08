#include "comm_server/command_session.h"

namespace zek::skiffer {

namespace {

/// A longer line is ignored, and a client with more unread replies than this is not read.
constexpr qsizetype bufferSize = 32768;

} // namespace

CommandSession::CommandSession(int descriptor, QObject* parent) : QObject(parent)
{
    connect(&m_connection, &net::TcpConnection::received, this, &CommandSession::onData);
    connect(&m_connection, &net::TcpConnection::drained, this, [this] { m_connection.setReadingPaused(false); });
    connect(&m_connection, &net::TcpConnection::ended, this, &CommandSession::closed);
    connect(this, &CommandSession::closed, this, &QObject::deleteLater);
    m_connection.adopt(descriptor);
}

void CommandSession::sendLine(const QByteArray& line)
{
    m_connection.send(QByteArray(line + '\n'));
    m_connection.setReadingPaused(m_connection.unsentBytes() > bufferSize);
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
    for (const char byte : bytes) {
        if (byte == '\n') {
            const QByteArray line = std::exchange(m_line, {});
            if (!std::exchange(m_lineTooLong, false))
                emit lineReceived(line);
        } else if (m_line.size() < bufferSize) {
            m_line += byte;
        } else {
            m_lineTooLong = true;
        }
    }
}

} // namespace zek::skiffer
