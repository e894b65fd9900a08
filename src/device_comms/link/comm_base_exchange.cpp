// Sending a request and receiving its reply.
#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/link/link_socket.h"
#include "platform/core/bytes.h"

#include <QScopedValueRollback>

namespace zek::linkwell {

namespace {

constexpr qsizetype largestReplyFrame = 20'000 + sICMessage::headerSize;
constexpr Milliseconds strayReplyTimeout = 2s;
constexpr std::int16_t acceptedWord = 1;

std::function<void()>& unansweredHandler()
{
    static std::function<void()> handler;
    return handler;
}

int unansweredCount = 0;

} // namespace

void cCommBase::SetUnansweredHandler(std::function<void()> handler)
{
    unansweredHandler() = std::move(handler);
}

bool cCommBase::hasUnansweredHandler()
{
    return bool(unansweredHandler());
}

int cCommBase::UnansweredCount()
{
    return unansweredCount;
}

void cCommBase::tellUnanswered()
{
    // While sending is stopped nothing was asked: a transfer runs, or the link has been ended here.
    if (s_stopSending)
        return;
    ++unansweredCount;
    if (unansweredHandler()) {
        giveUpLink();
        unansweredHandler()();
    }
}

void cCommBase::giveUpLink(LinkEnd why)
{
    if (!unansweredHandler())
        return;
    s_linkGivenUp = true;
    s_linkEnded = s_linkEnded || why == LinkEnd::Ended;
    // The pane says so at once, under whatever box tells of the failure first.
    showLinkState(false);
}

bool cCommBase::Send(const sICMessage& message, AccessCheck access)
{
    if (s_stopSending || message.data.size() > sICMessage::maxDataSize)
        return false;
    // The end may not have reached this object's own connection yet, which might still pass the request on; it fails
    // here as a send on a broken connection does.
    if (s_linkEnded) {
        tellUnanswered();
        return false;
    }
    if (m_linkLost) {
        if (s_linkGivenUp)
            return false;
        CheckConnect();
    }
    if (!m_socket)
        return false;

    const eSecurityLevel needed = requiredLevel(message.command);
    if (access == AccessCheck::Apply && RequestSecurityLevel(needed) < needed)
        return false;
    // The link may have been ended while the password prompt was up.
    if (!m_socket)
        return false;
    m_socket->dropLateFrames();
    if (m_socket->Send(message.toBytes()))
        return true;
    tellUnanswered();
    return false;
}

std::optional<QByteArray> cCommBase::Receive(cLinkSocket& socket, const sPBReadFromIED& exchange, UserInput input,
                                             Milliseconds held, const std::function<bool()>& cancelled)
{
    // The Cancel of the window that this request waits under ends it; that of any other window, which belongs to
    // another request, does not.
    const cAnswerWait* const owner = cAnswerWait::current();
    const auto gaveUp = [&cancelled, owner] { return (owner && owner->isCancelled()) || (cancelled && cancelled()); };
    const auto stopped = [&gaveUp] { return s_stopSending || gaveUp(); };
    held = std::min(held, Milliseconds(exchange.timeout));
    auto frame = held > 0ms ? socket.takeFrame(held, UserInput::Hold, stopped) : std::nullopt;
    if (!frame && !stopped())
        frame = socket.takeFrame(Milliseconds(exchange.timeout) - held, input, stopped);
    if (!frame) {
        socket.noteOverdueReply();
        if (!gaveUp())
            tellUnanswered();
        return std::nullopt;
    }

    const sICMessage reply = sICMessage::fromBytes(*frame);
    if (reply.module != exchange.module || reply.command != exchange.replyCommand) {
        // The awaited reply may be right behind, and would be taken for that of the next request.
        socket.takeFrame(strayReplyTimeout, input, stopped);
        return std::nullopt;
    }
    // Even a reply too short to use shows that the recorder is there.
    noteAnswered();
    if (reply.data.size() < exchange.shortestReply || frame->size() > largestReplyFrame)
        return std::nullopt;
    return reply.data;
}

Result cCommBase::GetResponseFromIED(const QByteArray& request, QByteArray& reply, const sPBReadFromIED& exchange,
                                     AccessCheck access)
{
    return m_connected ? converse(request, reply, exchange, access) : Result(result::NotConnected);
}

Result cCommBase::converse(const QByteArray& request, QByteArray& reply, const sPBReadFromIED& exchange,
                           AccessCheck access)
{
    // A request made from inside the wait for another one would take that one's reply.
    if (m_exchanging)
        return result::SendFailed;
    const QScopedValueRollback exchanging(m_exchanging, true);
    m_lastRequestCancelled = false;
    // Every request waits under a window that counts it once it is overdue, and whose Cancel ends it: the caller's,
    // or this one, in the words of the request.
    const cAnswerWait wait(keelson::mainWindow(), m_deviceName,
                           *exchange.text != '\0' ? exchange.text : "Waiting for the IED",
                           cAnswerWait::Shown::OnceNoticed);
    // The user who cancelled a wait wants none of the requests that were still to come in it.
    if (wait.isCancelled()) {
        m_lastRequestCancelled = true;
        return result::Cancelled;
    }

    if (const auto stale = m_socket; stale && stale->needsReopening() && !s_stopSending) {
        if (!stale->reopen() || !logIn(LogInWait::Quiet, &exchange)) {
            m_lastRequestCancelled = wait.isCancelled();
            return m_lastRequestCancelled ? result::Cancelled : result::ReceiveFailed;
        }
    }

    if (*exchange.text != '\0')
        SetActivityText(exchange.text);
    const bool sent = Send({exchange.module, exchange.command, request}, access);
    const auto socket = m_socket;
    const auto data = sent ? Receive(*socket, exchange, UserInput::Deliver) : std::nullopt;
    SetActivityText();
    if (!data && wait.isCancelled()) {
        m_lastRequestCancelled = true;
        return result::Cancelled;
    }
    if (!data)
        return sent ? result::ReceiveFailed : result::SendFailed;
    reply = *data;
    return result::Ok;
}

Result cCommBase::instruct(const sPBReadFromIED& exchange, const QByteArray& request, AccessCheck access)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(request, reply, exchange, access))
        return failure;
    return ByteReader(reply).i16() == acceptedWord ? result::Ok : result::Refused;
}

} // namespace zek::linkwell
