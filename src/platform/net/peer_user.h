// Which user's process holds the other end of a TCP connection within this computer, as the kernel reports it.
#pragma once

#include <cstdint>
#include <optional>

namespace zek::net {

struct PeerSocket {
    std::uint32_t user = 0;
    /// A process still has it open; a peer that has only stopped sending has.
    bool isHeld = false;
};

/// The socket at the other end; nothing when the kernel does not know it, as for a peer elsewhere or one that has
/// already gone.
std::optional<PeerSocket> peerSocket(int descriptor);
/// Whether the other end is held by a process of this process's own user.
bool isOwnUsersPeer(int descriptor);

} // namespace zek::net
