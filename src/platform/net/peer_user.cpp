#include "platform/net/peer_user.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace zek::net {

namespace {

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }
    int number;
};

struct DiagRequest {
    nlmsghdr header;
    inet_diag_req_v2 request;
};

} // namespace

std::optional<PeerSocket> peerSocket(int descriptor)
{
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t size = sizeof local;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
        return std::nullopt;
    size = sizeof remote;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &size) != 0)
        return std::nullopt;

    const Descriptor diag(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (diag.number < 0)
        return std::nullopt;
    // The peer's socket is the one whose own end is our remote end.
    DiagRequest message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0U;
    message.request.id.idiag_sport = remote.sin_port;
    message.request.id.idiag_dport = local.sin_port;
    message.request.id.idiag_src[0] = remote.sin_addr.s_addr;
    message.request.id.idiag_dst[0] = local.sin_addr.s_addr;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag.number, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) !=
        ssize_t(sizeof message))
        return std::nullopt;

    alignas(nlmsghdr) std::array<char, 8192> answer;
    ssize_t length = ::recv(diag.number, answer.data(), answer.size(), 0);
    for (auto* header = reinterpret_cast<nlmsghdr*>(answer.data()); length > 0 && NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY)
            return std::nullopt;
        const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
        // A lookup may fall back on a listener of that port, which is not the peer.
        if (found->id.idiag_sport == remote.sin_port && found->id.idiag_dport == local.sin_port &&
            found->id.idiag_dst[0] == local.sin_addr.s_addr)
            return PeerSocket{found->idiag_uid, found->idiag_inode != 0};
    }
    return std::nullopt;
}

bool isOwnUsersPeer(int descriptor)
{
    const auto peer = peerSocket(descriptor);
    return peer && peer->user == ::geteuid();
}

} // namespace zek::net
