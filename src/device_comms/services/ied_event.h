// The service of the recorder's event list.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

class cIEDevent : public cCommBase {
public:
    explicit cIEDevent(const QString& deviceName);

    virtual Result DeleteAllEvents();
    /// Has the recorder write its events to a text file, and fetches that.
    virtual Result GetEventList(const QString& localPath, int& count);
};

} // namespace zek::linkwell
