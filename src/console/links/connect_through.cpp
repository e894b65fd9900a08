#include "console/links/connect_through.h"

#include "console/links/comm_versions.h"
#include "console/links/dial_up_routing.h"
#include "platform/core/prompts.h"

namespace zek::bridgedeck {

std::unique_ptr<ConnectThrough> ConnectThrough::open(const keelson::cIEDDef& device, const LinkDisplay& display,
                                                     const QString& session)
{
    const auto through = connectThroughDevice(device);
    if (!through)
        return nullptr;
    if (!isDialUp(*through)) {
        prompts::warn("The 'Connect Through' connection supports only Modem and Serial modes.");
        return nullptr;
    }

    auto link = std::make_unique<ConnectThrough>(*through);
    if (!link->connect(display))
        return nullptr;
    warnUnlessAdministrator("'Connect Through IED'", session);
    return link->routeTo(device.ipAddress) ? std::move(link) : nullptr;
}

bool ConnectThrough::connect(const LinkDisplay& display)
{
    if (!dial(m_connection, m_through, display)) {
        prompts::warn("Cannot connect to 'Connect Through' IED; cannot proceed.");
        return false;
    }
    keelson::sIED_Identification identification;
    if (m_connection.GetIED_Identification(identification) == linkwell::result::Ok &&
        identification.commVersion < comm_version::Routes) {
        prompts::error("This VORAN does not support Connect Through", "Unsupported Feature");
        return false;
    }
    return true;
}

bool ConnectThrough::routeTo(std::uint32_t address) const
{
    const auto network = GetClassfulNetwork(address);
    if (!network) {
        reportInvalidNetwork();
        return false;
    }
    const auto link = GetDialupAddresses(m_through);
    if (!link) {
        prompts::warn("Unable to extract IP address of the 'Connect Through' link; cannot proceed.");
        return false;
    }
    if (!addRouteOver(*link, *network))
        warnOfMissingRights("Unable to modify Windows network routing.", "Cooperative Mode");
    if (!requestRoute(*link, address)) {
        prompts::warn("Unable to send commands to 'Connect Through' IED; cannot proceed.");
        return false;
    }
    return true;
}

} // namespace zek::bridgedeck
