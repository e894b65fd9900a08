// The TCP ports of the suite, which the environment can move.
#pragma once

#include <QtGlobal>

namespace zek::net {

inline constexpr char loopback[] = "127.0.0.1";

/// Skiffer's command port: ZEK_SKIFFER_PORT, or 3210.
quint16 skifferPort();
/// The recorders' message port: ZEK_DEVICE_PORT, or 2000.
quint16 devicePort();
/// The recorders' FTP port: ZEK_FTP_PORT, or 21.
quint16 ftpPort();

} // namespace zek::net
