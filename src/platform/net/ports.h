// The TCP ports of the suite, which the environment can move.
#pragma once

#include <QtGlobal>

namespace zek::net {

inline constexpr char loopback[] = "127.0.0.1";

/// Skiffer's command port: the one on which the user's own Skiffer said it listens, else the preferred one.
quint16 skifferPort();
/// The port that a Skiffer takes when it is free: ZEK_SKIFFER_PORT, or 3210. When another user's Skiffer has it, the
/// system chooses one.
quint16 preferredSkifferPort();
/// Tells the user's other programs where their Skiffer listens. False when that cannot be written down.
bool recordSkifferPort(quint16 port);
/// Takes back what `recordSkifferPort` said, unless it has since named another port.
void forgetSkifferPort(quint16 port);
/// The recorders' message port: ZEK_DEVICE_PORT, or 2000.
quint16 devicePort();
/// The recorders' FTP port: ZEK_FTP_PORT, or 21.
quint16 ftpPort();

} // namespace zek::net
