#include "console/links/dial_up_routing.h"

#include "device_comms/link/requests.h"
#include "device_comms/request_socket.h"
#include "platform/core/bytes.h"
#include "platform/core/desktop.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/routes.h"

namespace zek::bridgedeck {

namespace {

struct AddressClass {
    std::uint32_t lowestOctet;
    std::uint32_t highestOctet;
    std::uint32_t mask;
};

constexpr AddressClass addressClasses[] = {{1, 126, 0xFF000000}, {128, 191, 0xFFFF0000}, {192, 223, 0xFFFFFF00}};

enum class RouteMode : std::uint16_t { AddressKnown = 1, AddressUnknown = 2 };
constexpr int addressFieldWidth = 16;

} // namespace

std::optional<Network> GetClassfulNetwork(std::uint32_t address)
{
    const std::uint32_t firstOctet = address >> 24;
    for (const AddressClass& each : addressClasses) {
        if (firstOctet >= each.lowestOctet && firstOctet <= each.highestOctet)
            return Network{address & each.mask, each.mask};
    }
    return std::nullopt;
}

void reportInvalidNetwork()
{
    prompts::error("VORAN is reporting an invalid network. Cannot proceed.", "Invalid network");
}

std::optional<net::DialUpAddresses> GetDialupAddresses(const keelson::cIEDDef& device)
{
    const char* entry = device.linkType == keelson::SerialLink ? net::serialEntry : net::modemEntry;
    const auto link = net::DialUpLink::find(entry);
    if (!link)
        return std::nullopt;
    auto addresses = link->addresses();
    if (!addresses) {
        prompts::warn(format("%s RasGetProjectionInfo() %s", entry,
                             link->isUp() ? "ERROR_PROTOCOL_NOT_CONFIGURED" : "ERROR_INVALID_HANDLE"));
    }
    return addresses;
}

bool addRouteOver(const net::DialUpAddresses& link, const Network& network)
{
    const auto local = net::parseAddress(link.local);
    return local && net::addRoute(network.address, network.mask, *local);
}

bool requestRoute(const net::DialUpAddresses& link, std::uint32_t target)
{
    ByteWriter request;
    request.write(target != 0 ? RouteMode::AddressKnown : RouteMode::AddressUnknown);
    request.text(target != 0 ? net::formatAddress(target) : QString(), addressFieldWidth);

    linkwell::CTSocketC socket;
    return socket.exchange(link.remote, linkwell::pbUnitRoute, request.take()) ==
               linkwell::CTSocketC::Outcome::Answered &&
           socket.resultWord() == linkwell::CTSocketC::accepted;
}

void warnOfMissingRights(const QString& problem, const QString& feature)
{
    prompts::warn(format("%s\nThis may prevent %s from functioning properly.\n"
                         "If you experience problems, please log on to Windows with an\n"
                         "Administrator account and try again.",
                         problem, feature));
}

void warnUnlessAdministrator(const QString& feature, const QString& session)
{
    if (!isAdministrator())
        warnOfMissingRights(format("Your Windows %s does not appear to have Administrator privileges.", session),
                            feature);
}

} // namespace zek::bridgedeck
