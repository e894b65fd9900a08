// Which user's process holds the other end of a TCP connection within this computer, as the kernel reports it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>

namespace zek::net {

struct PeerSocket {
    std::uint32_t user = 0;
    /// A process still has it open; a peer that has only stopped sending has.
    bool isHeld = false;
    /// Open both ways. A socket that no process holds any more, as one in TIME_WAIT, is not, and the kernel names
    /// no user for it: it reports root.
    bool isEstablished = false;
    /// It has stopped sending, and is open for reading still.
    bool hasStoppedSending = false;
};

/// The socket at the other end; nothing when the kernel does not know it, as for a peer elsewhere or one that has
/// already gone, or when it answers no look-up at all.
std::optional<PeerSocket> peerSocket(int descriptor);
/// Whether the other end is held by a process of this process's own user. A peer that has gone, one that a listener
/// has not accepted yet, or one whose user the kernel cannot name, is not.
bool isOwnUsersPeer(int descriptor);

struct ListeningSocket {
    std::uint32_t user = 0;
    /// The kernel's number for the socket; one that listens there after it has another.
    std::uint64_t inode = 0;
};
/// The socket that listens on that port of the loopback address; nothing when none does, or the kernel does not say.
/// Asked about a listener that took a connection and ended it at once, as another user's does, and whether the one
/// that was told to quit has let go of its port.
std::optional<ListeningSocket> loopbackListener(std::uint16_t port);

/// Empty when the kernel tells who holds a connection of this computer; else why it does not (its socket
/// diagnostics, sock_diag with inet_diag for TCP, are missing or closed to this process). Found out once.
std::error_code peerLookupFailure();
/// The category of `peerLookupFailure`, so that a connection refused for it can be told from one refused for
/// another user's.
const std::error_category& peerLookupCategory();

/// Answers the look-ups in place of the kernel, so that a test can stand for another user's peer; an empty one
/// gives them back to the kernel.
using PeerLookup = std::function<std::optional<PeerSocket>(int descriptor)>;
void setPeerLookup(PeerLookup lookup);

} // namespace zek::net
