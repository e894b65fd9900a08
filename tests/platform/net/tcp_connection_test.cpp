#include "platform/net/local_listener.h"
#include "platform/net/peer_user.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_connection.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace zek::net {
namespace {

/// A peer of our own making, which can stop sending while it goes on reading.
class RawPeer {
public:
    explicit RawPeer(quint16 port) : m_descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // A small window, so that most of what is sent to it waits on the sending side.
        const int small = 4096;
        ::setsockopt(m_descriptor, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const sockaddr_in address = socketAddress(INADDR_LOOPBACK, port);
        ::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { ::close(m_descriptor); }

    void stopSending() { ::shutdown(m_descriptor, SHUT_WR); }
    int descriptor() const { return m_descriptor; }

    /// Takes what has arrived, without waiting. True once the other side has closed.
    bool readAvailable(QByteArray& into)
    {
        std::array<char, 65536> block;
        for (;;) {
            const ssize_t size = ::recv(m_descriptor, block.data(), block.size(), MSG_DONTWAIT);
            if (size <= 0)
                return size == 0;
            into.append(block.data(), size);
        }
    }

private:
    int m_descriptor;
};

/// A listening socket of loopback that takes nothing by itself: the test accepts from it when it will.
class RawListener {
public:
    RawListener() : m_descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = socketAddress(INADDR_LOOPBACK, 0);
        socklen_t size = sizeof address;
        if (::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_descriptor, 8) == 0 &&
            ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;
    ~RawListener() { ::close(m_descriptor); }

    int descriptor() const { return m_descriptor; }
    /// 0 when it could not listen.
    quint16 port() const { return m_port; }

private:
    int m_descriptor;
    quint16 m_port = 0;
};

TEST(TcpConnection, APeerThatStopsSendingStillGetsAllThatWasSentToIt)
{
    LocalListener listener;
    ASSERT_TRUE(listener.listen(0));
    std::unique_ptr<TcpConnection> server;
    QObject::connect(&listener, &LocalListener::accepted, [&](int descriptor) {
        server = std::make_unique<TcpConnection>();
        server->adopt(descriptor);
        server->setSystemBufferSize(32768);
    });
    RawPeer peer(listener.port());
    ASSERT_TRUE(waitUntil([&] { return server != nullptr; }, 10s));

    bool ended = false;
    QObject::connect(server.get(), &TcpConnection::ended, [&] { ended = true; });
    const QByteArray replies = QByteArray("ERROR\n").repeated(200'000);
    server->send(replies);
    ASSERT_GT(server->unsentBytes(), 0);
    peer.stopSending();
    ASSERT_TRUE(waitUntil([&] { return ended; }, 10s));
    EXPECT_FALSE(server->error());
    EXPECT_FALSE(server->isOpen());

    // The rest goes out in the background, as the peer reads it.
    QByteArray received;
    EXPECT_TRUE(waitUntil([&] { return peer.readAvailable(received); }, 20s));
    EXPECT_EQ(received.size(), replies.size());
    EXPECT_TRUE(received == replies);
}

TEST(TcpConnection, KnowsThatItsPeerIsOfThisUserAndWhetherItOnlyStoppedSending)
{
    LocalListener listener;
    ASSERT_TRUE(listener.listen(0));
    std::optional<PeerSocket> seen;
    std::unique_ptr<TcpConnection> server;
    QObject::connect(&listener, &LocalListener::accepted, [&](int descriptor) {
        seen = peerSocket(descriptor);
        server = std::make_unique<TcpConnection>();
        server->setHalfCloseAllowed(true);
        server->adopt(descriptor);
    });
    TcpConnection own;
    EXPECT_TRUE(own.openOwnAndWait(listener.port(), 10s));
    ASSERT_TRUE(waitUntil([&] { return server != nullptr; }, 10s));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->user, ::geteuid());
    EXPECT_TRUE(seen->isHeld);

    // A peer that stops sending is still there, and still gets its reply.
    server.reset();
    auto peer = std::make_unique<RawPeer>(listener.port());
    ASSERT_TRUE(waitUntil([&] { return server != nullptr; }, 10s));
    bool finished = false;
    bool ended = false;
    QObject::connect(server.get(), &TcpConnection::peerFinished, [&] { finished = true; });
    QObject::connect(server.get(), &TcpConnection::ended, [&] { ended = true; });
    peer->stopSending();
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10s));
    EXPECT_FALSE(server->peerHasLeft());
    server->send("OK\n");
    QByteArray received;
    EXPECT_TRUE(waitUntil([&] { return !peer->readAvailable(received) && received == "OK\n"; }, 10s));

    // Once it has gone, it has left, and nothing of it is mistaken for another's.
    peer.reset();
    EXPECT_TRUE(waitUntil([&] { return server->peerHasLeft(); }, 10s));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(peerSocket(-1));
}

/// Counts the connections that it takes, and closes them.
struct CountingListener {
    CountingListener()
    {
        listener.listen(0);
        QObject::connect(&listener, &LocalListener::accepted, [this](int descriptor) {
            ++accepted;
            ::close(descriptor);
        });
    }

    LocalListener listener;
    int accepted = 0;
};

TEST(TcpConnection, APeerThatLeftBeforeItWasAcceptedIsNobodysAndIsRefused)
{
    CountingListener counter;
    // Its socket is no process's by the time of the accept: the kernel names root as its user.
    {
        const RawPeer leaving(counter.listener.port());
        ::send(leaving.descriptor(), "QuitNow\n", 8, MSG_NOSIGNAL);
    }
    zek::pause(100ms);
    counter.listener.acceptPending();
    EXPECT_EQ(counter.accepted, 0);

    const RawPeer staying(counter.listener.port());
    EXPECT_TRUE(waitUntil([&] { return counter.accepted == 1; }, 10s));
}

TEST(TcpConnection, TakesOnlyAPeerThatTheLookUpNamesAsHeldByThisUser)
{
    struct Case {
        const char* what;
        std::optional<PeerSocket> peer;
        bool isOwn;
    };
    const std::uint32_t me = ::geteuid();
    const Case cases[] = {
        {"this user's", PeerSocket{.user = me, .isHeld = true, .isEstablished = true}, true},
        {"another user's", PeerSocket{.user = me + 1, .isHeld = true, .isEstablished = true}, false},
        {"only stopped sending", PeerSocket{.user = me, .isHeld = true, .hasStoppedSending = true}, true},
        {"stopped sending and gone", PeerSocket{.user = me, .hasStoppedSending = true}, false},
        {"closed and gone", PeerSocket{.user = me}, false},
        {"unknown to the kernel", std::nullopt, false},
    };
    const auto restore = qScopeGuard([] { setPeerLookup({}); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        setPeerLookup([&each](int) { return each.peer; });
        CountingListener counter;
        TcpConnection client;
        EXPECT_EQ(client.openOwnAndWait(counter.listener.port(), 10s), each.isOwn);
        const RawPeer other(counter.listener.port());
        zek::pause(100ms);
        counter.listener.acceptPending();
        EXPECT_EQ(counter.accepted, each.isOwn ? 2 : 0);
        if (!each.isOwn) {
            // The look-up that found no socket at all is told from one that named another's.
            EXPECT_EQ(client.error().category() == peerLookupCategory(), !each.peer);
            EXPECT_EQ(client.error() == std::errc::permission_denied, each.peer.has_value());
        }
    }
}

TEST(TcpConnection, TrustsAListenersConnectionOnlyOnceAProcessOfThisUserHasAcceptedIt)
{
    const RawListener listener;
    const int listening = listener.descriptor();
    const quint16 port = listener.port();
    ASSERT_NE(port, 0);

    // Nobody has taken it, though the kernel has completed it and may name the listener's user for it.
    TcpConnection waiting;
    EXPECT_FALSE(waiting.openOwnAndWait(port, 1s));
    EXPECT_EQ(waiting.error(), std::errc::timed_out);

    // From now on, the listener takes what arrives, a moment later.
    std::vector<int> taken;
    const auto closeTaken = qScopeGuard([&] { std::ranges::for_each(taken, ::close); });
    QTimer acceptor;
    QObject::connect(&acceptor, &QTimer::timeout, [&] {
        for (int descriptor; (descriptor = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            taken.push_back(descriptor);
    });
    acceptor.start(50ms);
    TcpConnection own;
    EXPECT_TRUE(own.openOwnAndWait(port, 10s));

    // Some kernels name root for a connection that no process holds yet: for a client run as root, the one that
    // accepts it decides.
    const auto restore = qScopeGuard([] { setPeerLookup({}); });
    const std::uint32_t me = ::geteuid();
    bool isAccepted = false;
    setPeerLookup([&](int) {
        return isAccepted ? PeerSocket{.user = me + 1, .isHeld = true, .isEstablished = true}
                          : PeerSocket{.user = me, .isEstablished = true};
    });
    QTimer::singleShot(100ms, [&] { isAccepted = true; });
    TcpConnection another;
    EXPECT_FALSE(another.openOwnAndWait(port, 10s));
    EXPECT_EQ(another.error(), std::errc::permission_denied);
}

TEST(TcpConnection, AConnectionThatTheListenerEndsAtOnceIsToldAsEndedNotAsAnotherUsers)
{
    const RawListener listener;
    const int listening = listener.descriptor();
    ASSERT_NE(listener.port(), 0);
    // As a server whose link has failed: it takes the connection and resets it.
    QTimer acceptor;
    QObject::connect(&acceptor, &QTimer::timeout, [&] {
        for (int descriptor; (descriptor = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const linger reset{1, 0};
            ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(descriptor);
        }
    });
    acceptor.start(20ms);
    TcpConnection ended;
    EXPECT_FALSE(ended.openOwnAndWait(listener.port(), 10s));
    EXPECT_EQ(ended.error(), std::errc::connection_reset) << ended.error().message();
}

} // namespace
} // namespace zek::net
