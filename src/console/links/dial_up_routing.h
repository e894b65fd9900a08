// The routes, on this computer and on the dialled recorder, that lead to the network behind a dial-up link.
#pragma once

#include "console_framework/core/ied_def.h"
#include "platform/net/dial_up.h"

namespace zek::bridgedeck {

struct Network {
    std::uint32_t address;
    std::uint32_t mask;

    bool operator==(const Network&) const = default;
};

/// The class A, B or C network of an address; nothing for 0.x, 127.x and from 224.x up.
std::optional<Network> GetClassfulNetwork(std::uint32_t address);
void reportInvalidNetwork();

/// Both ends of the device's dial-up link; nothing when it is not up. Tells the user when it has no addresses.
std::optional<net::DialUpAddresses> GetDialupAddresses(const keelson::cIEDDef& device);

/// Sends this computer's traffic for the network down the link.
bool addRouteOver(const net::DialUpAddresses& link, const Network& network);
/// Asks the recorder at the far end of the link to forward traffic to `target`, which is 0 when it is not known.
bool requestRoute(const net::DialUpAddresses& link, std::uint32_t target);

/// Warns of a `problem` that may keep `feature` from working, and that administrator rights would cure.
void warnOfMissingRights(const QString& problem, const QString& feature);
/// `session` is the word by which the warning calls the user's session.
void warnUnlessAdministrator(const QString& feature, const QString& session = "logon");

} // namespace zek::bridgedeck
