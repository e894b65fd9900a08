// The framed messages that a recorder speaks, and the access level that each of them needs.
#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

namespace zek::linkwell {

enum class eSecurityLevel { None = 0, View = 1, Change = 2, Service = 3 };

/// With `Skip` a request is sent without asking for its level's password.
enum class AccessCheck { Apply, Skip };

/// On the wire: four characters of module, four of command, a 16-bit length and the data.
struct sICMessage {
    static constexpr int headerSize = 10;
    static constexpr int maxDataSize = 0xFFFF;

    QByteArray module;
    QByteArray command;
    QByteArray data;

    QByteArray toBytes() const;
    /// The size of the frame that `bytes` begin with; nothing while its header is incomplete.
    static std::optional<qsizetype> frameSize(QByteArrayView bytes);
    /// `frame` is one whole frame.
    static sICMessage fromBytes(const QByteArray& frame);
};

/// Describes one exchange of a request and its reply, which names the same module.
struct sPBReadFromIED {
    const char* module;
    const char* command;
    const char* replyCommand;
    /// A reply with fewer data bytes fails the exchange.
    int shortestReply;
    std::chrono::seconds timeout;
    /// Shown in the status bar meanwhile; may be empty.
    const char* text;
};

eSecurityLevel requiredLevel(QByteArrayView command);

} // namespace zek::linkwell
