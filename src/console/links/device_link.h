// The console's link to the current device, with the checks that a recorder must pass.
#pragma once

#include "console/links/dialling.h"

#include <memory>

namespace zek::keelson {
struct sIED_Identification;
}

namespace zek::bridgedeck {

class ConnectThrough;

/// Keeps the shared document's connected flag and identification in step with the link.
class DeviceLink {
public:
    DeviceLink();
    ~DeviceLink();

    /// Tells the user why it fails, and then leaves nothing connected. A cooperative group's definition takes what
    /// its master reports.
    bool open(keelson::cIEDDef& device, const LinkDisplay& display);
    void close();
    /// Stays true for a link that has been lost, until it is closed.
    bool isOpen() const { return m_connection != nullptr; }

private:
    /// `path` is the definition whose link leads to the device.
    bool establish(keelson::cIEDDef& device, const keelson::cIEDDef& path, const LinkDisplay& display);
    bool isAcceptable(const keelson::cIEDDef& device, const keelson::sIED_Identification& identification) const;

    const int m_commVersionLimit;
    // In this order, since the connection runs over the other link and must end first.
    std::unique_ptr<ConnectThrough> m_connectThrough;
    std::unique_ptr<linkwell::cIEDConnection> m_connection;
};

} // namespace zek::bridgedeck
