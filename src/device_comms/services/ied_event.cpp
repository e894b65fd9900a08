#include "device_comms/services/ied_event.h"

#include "device_comms/link/block_exchange.h"
#include "device_comms/link/requests.h"

namespace zek::linkwell {

cIEDevent::cIEDevent(const QString& deviceName) : cCommBase(deviceName, "Events") {}

Result cIEDevent::DeleteAllEvents()
{
    if (!IsConnected())
        return result::NotConnected;
    QByteArray reply;
    return GetResponseFromIED({}, reply, pbEraseEvents);
}

Result cIEDevent::GetEventList(const QString& localPath, int& count)
{
    FileLocation file;
    if (const Result failure = readBlock(file, pbCreateEventFile))
        return failure;
    count = std::uint16_t(file.word);
    return GetFile("Retrieving Events from IED", file.path(), localPath);
}

} // namespace zek::linkwell
