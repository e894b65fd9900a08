#include "device_comms/services/ied_connection.h"

#include "console_framework/ui/console_notice.h"

namespace zek::linkwell {

cIEDConnection::cIEDConnection(const QString& deviceName) : cCommBase(deviceName, "connection") {}

cIEDConnection::~cIEDConnection()
{
    Disconnect();
}

void cIEDConnection::LostConnection()
{
    giveUpLink(LinkEnd::Ended);
    keelson::postConsoleNotice(keelson::ConsoleNotice::LinkLost);
}

void cIEDConnection::ClosedConnection()
{
    LostConnection();
}

} // namespace zek::linkwell
