// A connection to Skiffer's command port, which carries one command line and its reply.
#pragma once

#include "device_comms/link/link_socket.h"

#include <QStringList>

namespace zek::linkwell {

class cServerCommandSocket : public cLinkSocket {
public:
    /// False for a text that would change the meaning of the line that it is put into.
    static bool isValidField(const QString& field);
    /// Sends one command over a connection of its own. Gives the reply, if one comes in time.
    static std::optional<QByteArray> ask(const QStringList& fields, Milliseconds timeout = 0ms);

    bool open();
    bool sendCommand(const QStringList& fields);
    bool HasLine() const { return m_received.contains('\n'); }
    /// The next line with its line feed; nothing when the time runs out, `giveUp` holds or the server has gone.
    std::optional<QByteArray> takeLine(Milliseconds timeout, const std::function<bool()>& giveUp = {});
};

} // namespace zek::linkwell
