// Who holds the other end of a local socket: only a program of this user's may be spoken to, at either end.
#pragma once

#include <QString>

class QLocalSocket;

namespace zek {

/// Empty when the process at the other end of the connected socket runs as this user, as the kernel saw it when the
/// connection was made; else why it may not be used, naming that user, for a sentence that names the socket.
QString foreignPeer(const QLocalSocket& socket);

} // namespace zek
