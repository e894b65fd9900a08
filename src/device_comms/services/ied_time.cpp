#include "device_comms/services/ied_time.h"

#include "device_comms/blocks/wire_coding.h"

namespace zek::linkwell {

namespace {

constexpr sPBReadFromIED pbSetTime{"TIME", "STIM", "RET ", 2, 20s, "Putting Time"};

} // namespace

cIEDtime::cIEDtime(const QString& deviceName) : cCommBase(deviceName, "Time") {}

Result cIEDtime::SetTime(std::int32_t secondsSince1970)
{
    return instruct(pbSetTime, encode(secondsSince1970));
}

} // namespace zek::linkwell
