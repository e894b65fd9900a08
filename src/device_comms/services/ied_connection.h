// The console's own connection, through which a link is made and ended.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

class cIEDConnection : public cCommBase {
public:
    explicit cIEDConnection(const QString& deviceName);
    /// Disconnects.
    ~cIEDConnection() override;

protected:
    /// Only posts the link-lost notice to the main window; the object still counts as connected.
    void LostConnection() override;
    /// The same: the console has no other word that the recorder has gone.
    void ClosedConnection() override;
};

} // namespace zek::linkwell
