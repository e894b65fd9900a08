#include "console/links/cooperative_group.h"

#include "console/links/dial_up_routing.h"
#include "console/links/dialling.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/link/requests.h"
#include "device_comms/request_socket.h"
#include "platform/core/bytes.h"
#include "platform/core/prompts.h"
#include "platform/net/routes.h"

namespace zek::bridgedeck {

using namespace keelson;

namespace {

constexpr std::array memberFlags{Member2InUse, Member3InUse, Member4InUse};
constexpr char feature[] = "Cooperative Mode";

/// Empty when the dial-up link has no addresses.
QString GetMasterAddress(const cIEDDef& master)
{
    if (!isDialUp(master))
        return master.GetIPAddressText();
    const auto link = GetDialupAddresses(master);
    return link ? link->remote : QString();
}

std::optional<QByteArray> fetchCoopConfig(const cIEDDef& master)
{
    const QString address = GetMasterAddress(master);
    linkwell::CTSocketC socket;
    if (!address.isEmpty())
        socket.exchange(address, linkwell::pbUnitGetCoopConfig);
    if (socket.answered())
        return socket.replyData();
    // A read carries nothing in doubt: its Cancel only ends it.
    using Outcome = linkwell::CTSocketC::Outcome;
    if (socket.outcome() != Outcome::Cancelled && socket.outcome() != Outcome::NotSent)
        prompts::warn("Could not get coop configuration from Master IED.");
    return std::nullopt;
}

/// The configuration has four 32-bit switches (the mode, then members 2 to 4) and the members' addresses as texts.
void ApplyCoopConfig(const QByteArray& config, cIEDDef& group)
{
    constexpr int addressWidth = 16;
    ByteReader in(config);
    group.cooperativeFlags = in.u32() != 0 ? std::uint32_t(CooperativeEnabled) : 0;
    for (const CooperativeFlag member : memberFlags) {
        if (in.u32() != 0)
            group.cooperativeFlags |= member;
    }
    for (std::uint32_t& address : group.memberAddresses)
        address = net::parseAddress(in.text(addressWidth)).value_or(0);
}

bool routeToMembers(const cIEDDef& group, const cIEDDef& master)
{
    warnUnlessAdministrator(feature);
    const auto network = GetClassfulNetwork(group.ipAddress);
    if (!network) {
        reportInvalidNetwork();
        return false;
    }
    const auto link = GetDialupAddresses(master);
    if (!link) {
        // The master itself can still be used.
        prompts::warn("Unable to extract IP address of the serial/modem link.");
        return true;
    }
    if (!addRouteOver(*link, *network))
        warnOfMissingRights("Unable to add necessary routes to Cooperative Members.", feature);

    for (std::size_t member = 0; member < memberFlags.size(); ++member) {
        if ((group.cooperativeFlags & CooperativeEnabled) && (group.cooperativeFlags & memberFlags[member]))
            requestRoute(*link, group.memberAddresses[member]);
    }
    return true;
}

} // namespace

bool setUpCooperativeGroup(cIEDDef& group, const cIEDDef& master, linkwell::cCommBase& connection, int commVersion)
{
    const auto config = fetchCoopConfig(master);
    linkwell::sCommParams settings;
    if (connection.GetCommSettings(settings, commVersion, linkwell::AccessCheck::Skip) != linkwell::result::Ok) {
        prompts::error("Cannot retrieve Communicaton Settings.", "Communication Failure");
        return false;
    }
    group.ipAddress = settings.lanAddress;
    if (config)
        ApplyCoopConfig(*config, group);
    group.WriteToRegistry();
    return !isDialUp(master) || routeToMembers(group, master);
}

} // namespace zek::bridgedeck
