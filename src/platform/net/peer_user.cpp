#include "platform/net/peer_user.h"

#include "platform/net/socket_address.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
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

PeerLookup& lookupInPlaceOfKernel()
{
    static PeerLookup lookup;
    return lookup;
}

/// The kernel's record of the socket with that identity, or of a listener that would take a connection to it. Sets
/// `failure` to the system's error number when the kernel could not be asked, or answered with an error.
std::optional<inet_diag_msg> askKernel(const inet_diag_sockid& id, int& failure)
{
    failure = 0;
    const Descriptor diag(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (diag.number < 0) {
        failure = errno;
        return std::nullopt;
    }
    DiagRequest message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0U;
    message.request.id = id;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag.number, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) !=
        ssize_t(sizeof message)) {
        failure = errno;
        return std::nullopt;
    }

    alignas(nlmsghdr) std::array<char, 8192> answer;
    ssize_t length = ::recv(diag.number, answer.data(), answer.size(), 0);
    if (length < 0)
        failure = errno;
    for (auto* header = reinterpret_cast<nlmsghdr*>(answer.data()); length > 0 && NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type == NLMSG_ERROR) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
            failure = -error->error;
            return std::nullopt;
        }
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY)
            return std::nullopt;
        return *static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    }
    return std::nullopt;
}

std::optional<PeerSocket> askKernel(int descriptor, int& failure)
{
    failure = 0;
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t size = sizeof local;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
        return std::nullopt;
    size = sizeof remote;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &size) != 0)
        return std::nullopt;

    // The peer's socket is the one whose own end is our remote end.
    inet_diag_sockid id{};
    id.idiag_sport = remote.sin_port;
    id.idiag_dport = local.sin_port;
    id.idiag_src[0] = remote.sin_addr.s_addr;
    id.idiag_dst[0] = local.sin_addr.s_addr;
    const auto found = askKernel(id, failure);
    // A lookup may fall back on a listener of that port, or answer for a socket of other addresses, neither of which
    // is the peer.
    if (!found || found->id.idiag_sport != remote.sin_port || found->id.idiag_dport != local.sin_port ||
        found->id.idiag_src[0] != remote.sin_addr.s_addr || found->id.idiag_dst[0] != local.sin_addr.s_addr)
        return std::nullopt;
    const bool stoppedSending = found->idiag_state == TCP_FIN_WAIT1 || found->idiag_state == TCP_FIN_WAIT2;
    return PeerSocket{.user = found->idiag_uid,
                      .isHeld = found->idiag_inode != 0,
                      .isEstablished = found->idiag_state == TCP_ESTABLISHED,
                      .hasStoppedSending = stoppedSending};
}

/// Whether the kernel, or what answers in its place, names the peer of a connection that this process makes to itself.
std::error_code probeLookup()
{
    const auto failed = [](int number) { return std::error_code(number, peerLookupCategory()); };
    const Descriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = socketAddress(INADDR_LOOPBACK, 0);
    socklen_t size = sizeof address;
    if (listener.number < 0 || ::bind(listener.number, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener.number, 1) != 0 ||
        ::getsockname(listener.number, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    const Descriptor client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (client.number < 0 || ::connect(client.number, reinterpret_cast<const sockaddr*>(&address), size) != 0)
        return {};
    int failure = 0;
    if (lookupInPlaceOfKernel() ? bool(lookupInPlaceOfKernel()(client.number))
                                : bool(askKernel(client.number, failure)))
        return {};
    return failed(failure != 0 ? failure : ENOENT);
}

class PeerLookupCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "peer look-up"; }
    std::string message(int condition) const override
    {
        return "the kernel's socket diagnostics (sock_diag and inet_diag) do not say who holds a connection: " +
               std::string(std::strerror(condition));
    }
};

} // namespace

const std::error_category& peerLookupCategory()
{
    static const PeerLookupCategory category;
    return category;
}

std::optional<PeerSocket> peerSocket(int descriptor)
{
    if (lookupInPlaceOfKernel())
        return lookupInPlaceOfKernel()(descriptor);
    int failure = 0;
    return askKernel(descriptor, failure);
}

std::optional<ListeningSocket> loopbackListener(std::uint16_t port)
{
    if (lookupInPlaceOfKernel())
        return std::nullopt;
    inet_diag_sockid id{};
    id.idiag_sport = htons(port);
    id.idiag_src[0] = htonl(INADDR_LOOPBACK);
    int failure = 0;
    const auto found = askKernel(id, failure);
    if (!found || found->idiag_state != TCP_LISTEN || found->id.idiag_sport != htons(port) || found->idiag_inode == 0)
        return std::nullopt;
    return ListeningSocket{.user = found->idiag_uid, .inode = found->idiag_inode};
}

bool isOwnUsersPeer(int descriptor)
{
    const auto peer = peerSocket(descriptor);
    // Its user is known only while a process holds it: a connection that no listener has accepted yet, or one that
    // every process has let go, is named for root by some kernels.
    return peer && peer->isHeld && peer->user == ::geteuid() && (peer->isEstablished || peer->hasStoppedSending);
}

std::error_code peerLookupFailure()
{
    if (lookupInPlaceOfKernel())
        return probeLookup();
    static const std::error_code failure = probeLookup();
    return failure;
}

void setPeerLookup(PeerLookup lookup)
{
    lookupInPlaceOfKernel() = std::move(lookup);
}

} // namespace zek::net
