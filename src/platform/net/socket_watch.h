// Tells when a socket can be read or written, through one descriptor of the event loop for all the sockets of a thread,
// so that a pass of the loop, and opening or closing a socket, cost the same however many sockets are open.
#pragma once

#include <cstdint>
#include <functional>

namespace zek::net {

class SocketPoller;

/// A socket's watch in the event loop of the thread that made it, where it is also destroyed. Its handlers may change
/// or destroy any watch, their own included.
class SocketWatch {
public:
    /// Watches nothing until `watchFor` asks for it. The socket is the caller's, and stays open while it is watched.
    SocketWatch(int descriptor, std::function<void()> onReadable, std::function<void()> onWritable);
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;
    ~SocketWatch();

    /// A failed or closed socket counts as readable, or when reading is not wanted as writable.
    void watchFor(bool reading, bool writing);

private:
    friend class SocketPoller;

    SocketPoller& m_poller;
    int m_descriptor;
    std::uint64_t m_id;
    std::function<void()> m_onReadable;
    std::function<void()> m_onWritable;
    bool m_reading = false;
    bool m_writing = false;
};

} // namespace zek::net
