#include "plugins/utilities/coop_frames.h"

#include "console_framework/core/ied_def.h"
#include "device_comms/link/requests.h"
#include "device_comms/request_socket.h"
#include "platform/core/bytes.h"
#include "platform/core/prompts.h"
#include "platform/net/dial_up.h"
#include "platform/net/routes.h"

namespace zek::toolhall {

namespace {

constexpr int addressWidth = 16;
constexpr std::uint32_t classA = 126, classBFirst = 128, classBLast = 191, classCFirst = 192, classCLast = 223;

} // namespace

QString FormatIPAddress(std::uint32_t address)
{
    return address ? net::formatAddress(address) : QString();
}

std::uint32_t ParseIPAddress(const QString& text)
{
    return net::parseAddress(text.trimmed()).value_or(0);
}

bool IsSameNetwork(std::uint32_t master, std::uint32_t other)
{
    const std::uint32_t octet = master >> 24;
    if (octet >= 1 && octet <= classA)
        return (master >> 24) == (other >> 24);
    if (octet >= classBFirst && octet <= classBLast)
        return (master >> 16) == (other >> 16);
    if (octet >= classCFirst && octet <= classCLast)
        return (master >> 8) == (other >> 8);
    return false;
}

QByteArray configRequest(bool coopEnabled, const std::array<CoopUnit, 4>& units, int recipient)
{
    const bool hearsOfOthers = recipient == 0 || units[recipient].enabled;
    ByteWriter request;
    request.u32(coopEnabled ? 1 : 0);
    for (int step = 1; step <= 3; ++step)
        request.u32(hearsOfOthers && units[(recipient + step) % 4].enabled ? 1 : 0);
    for (int step = 1; step <= 3; ++step)
        request.text(FormatIPAddress(units[(recipient + step) % 4].address), addressWidth);
    return request.take();
}

QByteArray clearingRequest()
{
    ByteWriter request;
    request.zeros(4 * 4 + 3 * addressWidth);
    return request.take();
}

QByteArray routeRequest(bool enabled, std::uint32_t member)
{
    ByteWriter request;
    request.u16(enabled ? 1 : 2);
    request.text(FormatIPAddress(member), addressWidth);
    return request.take();
}

namespace {

UnitReply replyOf(linkwell::CTSocketC::Outcome outcome)
{
    using Outcome = linkwell::CTSocketC::Outcome;
    switch (outcome) {
    case Outcome::Answered:
        return UnitReply::Accepted;
    case Outcome::NotConnected:
        return UnitReply::NotConnected;
    case Outcome::NotSent:
        return UnitReply::NotSent;
    case Outcome::Unanswered:
        return UnitReply::Unanswered;
    case Outcome::Cancelled:
        return UnitReply::Cancelled;
    }
    return UnitReply::NotConnected;
}

} // namespace

bool isInDoubt(UnitReply reply)
{
    return reply == UnitReply::Unanswered || reply == UnitReply::Cancelled;
}

UnitReply SendCoopConfig(const QString& host, const QByteArray& config)
{
    linkwell::CTSocketC socket;
    const UnitReply reply = replyOf(socket.exchange(host, linkwell::pbUnitSetCoopConfig, config));
    if (reply != UnitReply::Accepted)
        return reply;
    return socket.isReplyWhole() && socket.resultWord() == linkwell::CTSocketC::accepted ? UnitReply::Accepted
                                                                                         : UnitReply::Refused;
}

UnitReply SendMemberRoute(const QString& host, const QByteArray& route)
{
    linkwell::CTSocketC socket;
    const UnitReply reply = replyOf(socket.exchange(host, linkwell::pbUnitRoute, route));
    if (reply != UnitReply::Accepted)
        return reply;
    return socket.isReplyWhole() ? UnitReply::Accepted : UnitReply::Refused;
}

CoopStatus GetCoopStatus(const QString& host)
{
    linkwell::CTSocketC socket;
    CoopStatus status{replyOf(socket.exchange(host, linkwell::pbUnitCoopStatus)), {}};
    if (status.reply != UnitReply::Accepted)
        return status;
    if (!socket.isReplyWhole()) {
        status.reply = UnitReply::Refused;
        return status;
    }
    ByteReader reply(socket.replyData());
    std::array<std::uint16_t, 3> words{};
    for (std::uint16_t& word : words)
        word = reply.u16();
    status.words = words;
    return status;
}

QString GetMasterRouteAddress(const keelson::cIEDDef& master, const QString& host)
{
    if (master.linkType != keelson::SerialLink && master.linkType != keelson::ModemLink)
        return master.GetIPAddressText();
    const char* entry = master.linkType == keelson::SerialLink ? net::serialEntry : net::modemEntry;
    const auto link = net::DialUpLink::find(entry);
    if (!link || !link->isUp())
        return host;
    const auto addresses = link->addresses();
    if (!addresses) {
        // The link is up but has not agreed on its addresses: the request goes to the member itself.
        prompts::show({.text = QString("%1 RasGetProjectionInfo() ERROR_PROTOCOL_NOT_CONFIGURED").arg(entry)});
        return host;
    }
    return addresses->remote;
}

} // namespace zek::toolhall
