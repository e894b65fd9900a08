// One request and its reply, exchanged with a recorder directly instead of over the shared link.
#pragma once

#include "device_comms/link/message.h"

#include <QString>

#include <cstdint>

namespace zek::linkwell {

/// The kinds of reply, by the number of their data bytes.
enum class ReplyKind { ResultWord = 4, Status = 6, CooperativeConfig = 64, Text = 100 };

class CTSocketC {
public:
    static constexpr std::uint16_t accepted = 1;

    enum class FailedConnection { Report, Ignore };
    explicit CTSocketC(FailedConnection onFailure = FailedConnection::Report) : m_onFailure(onFailure) {}

    /// Connects to the recorder's message port, sends the request and waits in the event loop, up to 10 s for the
    /// connection and 10 s for the reply. Only a failed connection is ever reported to the user.
    bool exchange(const QString& address, const sICMessage& request, ReplyKind kind);

    /// As many bytes as the kind has; those that the reply lacked are zero.
    const QByteArray& replyData() const { return m_replyData; }
    /// Whether the reply carried all the bytes of its kind.
    bool isReplyWhole() const { return m_replyWhole; }
    std::uint16_t resultWord() const;
    QString replyText() const;

private:
    FailedConnection m_onFailure;
    QByteArray m_replyData;
    bool m_replyWhole = false;
};

} // namespace zek::linkwell
