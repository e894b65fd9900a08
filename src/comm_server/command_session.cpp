#include "comm_server/command_session.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>

#include <deque>

namespace zek::skiffer {

namespace {

/// A longer line is ignored, and a client with more unread replies than this is not read.
constexpr qsizetype bufferSize = 32768;
/// Taken from a client at once, which is all that a console sends on a connection.
constexpr int linesAtOnce = 8;
/// Taken from the queued clients at each turn of the event loop, however many they are, so that a client that sends
/// a command between them waits a few tens of microseconds at most.
constexpr int queuedLinesATurn = 16;

/// The clients whose lines wait their turn, in the order in which they get it.
std::deque<QPointer<CommandSession>>& queue()
{
    static std::deque<QPointer<CommandSession>> sessions;
    return sessions;
}

} // namespace

CommandSession::CommandSession(int descriptor)
{
    connect(&m_connection, &net::TcpConnection::received, this, &CommandSession::onData);
    connect(&m_connection, &net::TcpConnection::drained, this, &CommandSession::onDrained);
    connect(&m_connection, &net::TcpConnection::ended, this, &CommandSession::onEnded);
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
        // Later, since the work being destroyed may still be connected to `closed`.
        QMetaObject::invokeMethod(this, &CommandSession::closeWhenDone, Qt::QueuedConnection);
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
    serve();
}

void CommandSession::onDrained()
{
    m_behind = false;
    serve();
}

void CommandSession::onEnded()
{
    // What it sent before it went is still carried out, in its turn, with the replies going nowhere.
    m_gone = true;
    m_behind = false;
    serve();
}

void CommandSession::onPeerFinished()
{
    // It has said all it will, and may still be waiting for replies.
    m_peerDone = true;
    serve();
}

void CommandSession::serve()
{
    if (!m_queued)
        takeLines(linesAtOnce);
    if (m_queued || !hasWaitingLines()) {
        closeWhenDone();
        return;
    }
    m_queued = true;
    queue().emplace_back(this);
    if (queue().size() == 1)
        QMetaObject::invokeMethod(qApp, &CommandSession::takeQueuedTurn, Qt::QueuedConnection);
}

void CommandSession::takeQueuedTurn()
{
    // Posted, so that between two turns every client whose socket is ready is read.
    for (int budget = queuedLinesATurn; budget > 0 && !queue().empty();) {
        const QPointer<CommandSession> session = queue().front();
        queue().pop_front();
        if (!session)
            continue;
        session->m_queued = false;
        budget -= std::max(session->takeLines(std::min(linesAtOnce, budget)), 1);
        if (session && session->hasWaitingLines()) {
            session->m_queued = true;
            queue().push_back(session);
        } else if (session) {
            session->closeWhenDone();
        }
    }
    if (!queue().empty())
        QMetaObject::invokeMethod(qApp, &CommandSession::takeQueuedTurn, Qt::QueuedConnection);
}

int CommandSession::takeLines(int most)
{
    // A command may have the lines that have arrived meanwhile read at once: they join the ones being taken.
    if (m_taking || m_closed)
        return 0;
    int taken = 0;
    {
        const QScopedValueRollback taking(m_taking, true);
        qsizetype start = 0;
        while (!m_behind && taken < most && start < m_received.size()) {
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
    return taken;
}

void CommandSession::closeWhenDone()
{
    // One that has gone is owed nothing more; one that has only stopped sending waits for its replies.
    if (m_closed || m_received.contains('\n') || !(m_gone || (m_peerDone && m_owed == 0)))
        return;
    // What it was sent still reaches it, in the background.
    m_closed = true;
    m_connection.close();
    emit closed();
}

} // namespace zek::skiffer
