// The requests with which a cooperative group is set up, sent to each recorder of the group directly.
#pragma once

#include "device_comms/link/message.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zek::keelson {
class cIEDDef;
}

namespace zek::toolhall {

using linkwell::sICMessage;

/// Addresses have their first octet in the most significant byte; 0 is none.
QString FormatIPAddress(std::uint32_t address);
/// 0 for a text that is not four numbers from 0 to 255.
std::uint32_t ParseIPAddress(const QString& text);
/// Whether `other` lies in the classful network of `master`; false for a master of no class A, B or C network.
bool IsSameNetwork(std::uint32_t master, std::uint32_t other);

/// One unit of the group: the master (unit 0) or members 2 to 4 (units 1 to 3).
struct CoopUnit {
    bool enabled = false;
    std::uint32_t address = 0;
};

/// The configuration for `recipient`: each other unit in the order master, 2, 3, 4 from the one after it. A member
/// that is not enabled itself hears of no other unit.
QByteArray configRequest(bool coopEnabled, const std::array<CoopUnit, 4>& units, int recipient);
/// What a unit that leaves the group is told.
QByteArray clearingRequest();
QByteArray routeRequest(bool enabled, std::uint32_t member);

/// How a unit took a request. A request that went unanswered, or whose wait was cancelled once it had gone out,
/// may have been carried out: it is in doubt, never a failure.
enum class UnitReply { Accepted, Refused, NotConnected, NotSent, Unanswered, Cancelled };
bool isInDoubt(UnitReply reply);

/// Each exchange connects to the unit's message port, under the wait of the request, whose Cancel ends it. A reply
/// that lacks its word counts as refused.
UnitReply SendCoopConfig(const QString& host, const QByteArray& config);
UnitReply SendMemberRoute(const QString& host, const QByteArray& route);
struct CoopStatus {
    UnitReply reply = UnitReply::NotConnected;
    /// Only when the unit answered in whole.
    std::optional<std::array<std::uint16_t, 3>> words;
};
CoopStatus GetCoopStatus(const QString& host);

/// The address through which the master reaches its members: its own over a network, the far end of its dial-up
/// link when it is reached through one that is up; else `host` unchanged. Tells of a link without addresses.
QString GetMasterRouteAddress(const keelson::cIEDDef& master, const QString& host);

} // namespace zek::toolhall
