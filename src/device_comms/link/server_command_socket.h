// A connection to Skiffer's command port, which carries one command line and its reply.
#pragma once

#include "device_comms/link/link_socket.h"
#include "device_comms/link/requests.h"

#include <QStringList>

namespace zek::linkwell {

/// Its waits, for Skiffer to take the connection and to answer, are counted in a window once they are overdue, and
/// their Cancel ends them, as every request's wait (`cAnswerWait`).
class cServerCommandSocket : public cLinkSocket {
public:
    /// False for a text that would change the meaning of the line that it is put into.
    static bool isValidField(const QString& field);
    /// Sends one command of the list, followed by `fields`, over a connection of its own. Gives the reply, if one
    /// comes in the command's time.
    static std::optional<QByteArray> ask(const sSkifferCommand& command, const QStringList& fields);
    /// Whether the user gave up waiting for Skiffer to take the connection of the latest `ask`: it was not sent, and
    /// a Skiffer that takes no connection would keep the next command waiting as long.
    static bool wasLastAskGivenUp();

    bool open();
    bool sendCommand(const sSkifferCommand& command, const QStringList& fields);
    bool HasLine() const { return m_received.contains('\n'); }
    /// The next line with its line feed, waited for in the command's time; nothing when the time runs out, the wait
    /// is cancelled or the server has gone.
    std::optional<QByteArray> takeReply(const sSkifferCommand& command);
    /// The next line with its line feed; nothing when the time runs out, `giveUp` holds or the server has gone.
    std::optional<QByteArray> takeLine(Milliseconds timeout, const std::function<bool()>& giveUp = {});
};

} // namespace zek::linkwell
