#include "platform/net/ports.h"

#include <limits>

namespace zek::net {

namespace {

quint16 portFrom(const char* variable, quint16 usual)
{
    const int port = qEnvironmentVariableIntValue(variable);
    return port > 0 && port <= std::numeric_limits<quint16>::max() ? quint16(port) : usual;
}

} // namespace

quint16 skifferPort()
{
    return portFrom("ZEK_SKIFFER_PORT", 3210);
}

quint16 devicePort()
{
    return portFrom("ZEK_DEVICE_PORT", 2000);
}

quint16 ftpPort()
{
    return portFrom("ZEK_FTP_PORT", 21);
}

} // namespace zek::net
