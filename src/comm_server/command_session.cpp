#include "comm_server/command_session.h"

#include <QScopedValueRollback>

namespace zek::skiffer {

namespace {

/// A longer line is ignored, and a client with more unread replies than this is not read.
constexpr qsizetype bufferSize = 32768;
/// Taken from one client before the others get their turn: enough that a busy client's replies go out in few sends,
/// few enough that a command of another client waits no more than a fraction of a millisecond.
constexpr int linesAtOnce = 8;

} // namespace

CommandSession::CommandSession(int descriptor)
{
    connect(&m_connection, &net::TcpConnection::received, this, &CommandSession::onData);
    connect(&m_connection, &net::TcpConnection::drained, this, &CommandSession::onDrained);
    connect(&m_connection, &net::TcpConnection::ended, this, [this] {
        m_closed = true;
        emit closed();
    });
    connect(&m_connection, &net::TcpConnection::peerFinished, this, &CommandSession::onPeerFinished);
    m_connection.setHalfCloseAllowed(true);
    m_connection.adopt(descriptor);
    m_connection.setSystemBufferSize(bufferSize);
}

void CommandSession::sendLine(const QByteArray& line)
{
    m_replies += line;
    m_replies += '\n';
    if (!m_taking)
        flushReplies();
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

void CommandSession::owe(QObject& work)
{
    ++m_owed;
    connect(&work, &QObject::destroyed, this, [this] {
        --m_owed;
        closeWhenDone();
    });
}

void CommandSession::flushReplies()
{
    if (!m_replies.isEmpty())
        m_connection.send(std::exchange(m_replies, {}));
    m_behind = m_connection.unsentBytes() > bufferSize;
    updateReading();
}

void CommandSession::updateReading()
{
    // Lines that wait their turn are not joined by more, so that what is held stays one block.
    m_connection.setReadingPaused(m_behind || m_received.contains('\n'));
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
    updateReading();
    closeWhenDone();
}

void CommandSession::onPeerFinished()
{
    // It has said all it will, and may still be waiting for replies.
    m_peerDone = true;
    takeLines();
    closeWhenDone();
}

void CommandSession::takeLines()
{
    // A command may have the lines that have arrived meanwhile read at once: they join the ones being taken.
    if (m_taking || m_closed)
        return;
    {
        const QScopedValueRollback taking(m_taking, true);
        qsizetype start = 0;
        for (int taken = 0; !m_behind && start < m_received.size();) {
            if (taken == linesAtOnce) {
                takeMoreLater();
                break;
            }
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
            if (!std::exchange(m_lineTooLong, false)) {
                emit lineReceived(line);
                ++taken;
                m_behind = m_connection.unsentBytes() + m_replies.size() > bufferSize;
            }
        }
        m_received.remove(0, start);
    }
    flushReplies();
}

void CommandSession::takeMoreLater()
{
    if (std::exchange(m_turnAwaited, true))
        return;
    // Posted, so that the clients whose sockets are ready are read first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_turnAwaited = false;
            takeLines();
            closeWhenDone();
        },
        Qt::QueuedConnection);
}

void CommandSession::closeWhenDone()
{
    if (!m_peerDone || m_closed || m_owed > 0 || m_received.contains('\n'))
        return;
    // What it was sent still reaches it, in the background.
    m_closed = true;
    m_connection.close();
    emit closed();
}

} // namespace zek::skiffer
