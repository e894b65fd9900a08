#include "device_comms/services/ied_time.h"

#include "device_comms/blocks/wire_coding.h"
#include "device_comms/link/requests.h"

namespace zek::linkwell {

cIEDtime::cIEDtime(const QString& deviceName) : cCommBase(deviceName, "Time") {}

Result cIEDtime::SetTime(std::int32_t secondsSince1970)
{
    return instruct(pbSetTime, encode(secondsSince1970));
}

} // namespace zek::linkwell
