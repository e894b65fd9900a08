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

/// Describes one exchange of a request and its reply, which names the same module. Only the list of requests
/// (requests.h) makes one, so that a request that is not in it does not build.
class sPBReadFromIED {
public:
    const char* const module;
    const char* const command;
    const char* const replyCommand;
    /// A reply with fewer data bytes fails the exchange.
    const int shortestReply;
    const std::chrono::seconds timeout;
    /// Shown in the status bar meanwhile; may be empty.
    const char* const text;

    /// The same request, awaited for `wait`.
    constexpr sPBReadFromIED awaitedFor(std::chrono::seconds wait) const
    {
        return {module, command, replyCommand, shortestReply, wait, text};
    }

private:
    friend struct RequestList;
    constexpr sPBReadFromIED(const char* module, const char* command, const char* replyCommand, int shortestReply,
                             std::chrono::seconds timeout, const char* text)
        : module(module), command(command), replyCommand(replyCommand), shortestReply(shortestReply), timeout(timeout),
          text(text)
    {
    }
};

eSecurityLevel requiredLevel(QByteArrayView command);

} // namespace zek::linkwell
