// One request and its reply, exchanged with a recorder directly instead of over the shared link.
#pragma once

#include "device_comms/link/message.h"
#include "device_comms/link/requests.h"

#include <QString>

#include <cstdint>

namespace zek::linkwell {

class CTSocketC {
public:
    static constexpr std::uint16_t accepted = 1;

    /// How an exchange ended. `NotConnected` and `NotSent` (cancelled before it went out) say that the request was
    /// never sent; one that went unanswered or whose wait was cancelled after it went out may have been carried out
    /// all the same.
    enum class Outcome { Answered, NotConnected, NotSent, Unanswered, Cancelled };

    enum class FailedConnection { Report, Ignore };
    explicit CTSocketC(FailedConnection onFailure = FailedConnection::Report) : m_onFailure(onFailure) {}

    /// Connects to the unit's message port, sends one request of the list (requests.h) and waits in the event loop,
    /// the request's time-out for the connection and as long again for the reply. The wait is counted in a window
    /// once it is overdue, and its Cancel ends it, as every request's wait (`cAnswerWait`); under a caller's wait,
    /// that window counts it, and once it has been cancelled nothing more is sent. Only a failed connection is ever
    /// reported to the user.
    Outcome exchange(const QString& address, const sPBReadFromIED& kind, const QByteArray& request = {});
    /// Whether the latest exchange was answered.
    bool answered() const { return m_outcome == Outcome::Answered; }
    Outcome outcome() const { return m_outcome; }

    /// As many bytes as the request's shortest reply; those that the reply lacked are zero.
    const QByteArray& replyData() const { return m_replyData; }
    /// Whether the reply carried all of those bytes.
    bool isReplyWhole() const { return m_replyWhole; }
    std::uint16_t resultWord() const;
    QString replyText() const;

private:
    FailedConnection m_onFailure;
    Outcome m_outcome = Outcome::NotConnected;
    QByteArray m_replyData;
    bool m_replyWhole = false;
};

} // namespace zek::linkwell
