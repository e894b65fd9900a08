#include "platform/net/ports.h"

#include "platform/core/files.h"

#include <QFile>

#include <limits>

namespace zek::net {

namespace {

quint16 portFrom(const char* variable, quint16 usual)
{
    const int port = qEnvironmentVariableIntValue(variable);
    return port > 0 && port <= std::numeric_limits<quint16>::max() ? quint16(port) : usual;
}

/// In the user's own runtime folder, which no other user can read or write.
QString skifferPortFile()
{
    return joinPath(runtimeFolder(), "skiffer.port");
}

std::optional<quint16> recordedSkifferPort()
{
    QFile file(skifferPortFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const int port = file.read(16).trimmed().toInt();
    return port > 0 && port <= std::numeric_limits<quint16>::max() ? std::optional(quint16(port)) : std::nullopt;
}

} // namespace

quint16 skifferPort()
{
    return recordedSkifferPort().value_or(preferredSkifferPort());
}

quint16 preferredSkifferPort()
{
    return portFrom("ZEK_SKIFFER_PORT", 3210);
}

bool recordSkifferPort(quint16 port)
{
    return bool(replaceFile(skifferPortFile(), QByteArray::number(port) + '\n'));
}

void forgetSkifferPort(quint16 port)
{
    if (recordedSkifferPort() == port)
        QFile::remove(skifferPortFile());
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
