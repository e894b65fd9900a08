// The service of the recorder's clock.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

class cIEDtime : public cCommBase {
public:
    explicit cIEDtime(const QString& deviceName);

    virtual Result SetTime(std::int32_t secondsSince1970);
};

} // namespace zek::linkwell
