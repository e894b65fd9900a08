#include "platform/net/tcp_connection.h"

#include "platform/net/peer_user.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"
#include "platform/net/socket_address.h"
#include "platform/net/socket_watch.h"

#include <QCoreApplication>
#include <QTimer>

#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace zek::net {

namespace {

constexpr int blockSize = 32768;
/// How many blocks are taken from a peer that keeps sending before others get their turn.
constexpr int blocksAtOnce = 16;
/// How long a closed connection waits for the peer to take its bytes and close too.
constexpr Milliseconds lingerTime = 30s;

int& descriptorReserve()
{
    static int reserve = 0;
    return reserve;
}

bool isPeerStillThere(int descriptor)
{
    const auto peer = peerSocket(descriptor);
    return peer && peer->isHeld;
}

/// Descriptors are numbered from the lowest free one, so a number this high means that all below it are taken.
bool leavesTooFewDescriptors(int descriptor)
{
    rlimit limit{};
    return descriptorReserve() > 0 && ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           rlim_t(descriptor) + rlim_t(descriptorReserve()) >= limit.rlim_cur;
}

void setResetOnClose(int descriptor, bool on)
{
    const linger option{on, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &option, sizeof option);
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

TcpConnection::TcpConnection(QObject* parent) : QObject(parent) {}

TcpConnection::~TcpConnection()
{
    close();
}

void TcpConnection::adopt(int descriptor)
{
    close();
    watch(descriptor, false);
}

namespace {

TcpConnection::AddressMap& addressMap()
{
    static TcpConnection::AddressMap map;
    return map;
}

} // namespace

void TcpConnection::setAddressMap(AddressMap map)
{
    addressMap() = std::move(map);
}

bool TcpConnection::open(const QString& address, quint16 port)
{
    close();
    auto host = parseAddress(address);
    if (host && addressMap())
        host = addressMap()(*host);
    if (!host || *host == INADDR_ANY) {
        m_error = std::make_error_code(std::errc::address_not_available);
        return false;
    }
    const sockaddr_in peer = socketAddress(*host, port);
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor >= 0 && leavesTooFewDescriptors(descriptor)) {
        ::close(descriptor);
        m_error = std::make_error_code(std::errc::too_many_files_open);
        return false;
    }
    if (descriptor >= 0 &&
        (::connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS)) {
        watch(descriptor, true);
        return true;
    }
    m_error = {errno, std::generic_category()};
    if (descriptor >= 0)
        ::close(descriptor);
    return false;
}

bool TcpConnection::openAndWait(const QString& address, quint16 port, Milliseconds timeout,
                                const std::function<bool()>& giveUp)
{
    const auto gaveUp = [&giveUp] { return giveUp && giveUp(); };
    if (open(address, port) && (!waitUntil([&] { return !m_connecting || gaveUp(); }, timeout) || m_connecting))
        close();
    return isConnected();
}

bool TcpConnection::openOwnAndWait(quint16 port, Milliseconds timeout, const std::function<bool()>& giveUp)
{
    if (!openAndWait(loopback, port, timeout, giveUp))
        return false;
    const auto gaveUp = [&giveUp] { return giveUp && giveUp(); };
    // The kernel completes a connection before the listener takes it, and only the process that takes it names
    // whose the other end is.
    const bool isAccepted = waitUntil(
        [&] {
            const auto peer = peerSocket(m_descriptor);
            return !peer || peer->isHeld || !peer->isEstablished || gaveUp();
        },
        timeout);
    if (isOwnUsersPeer(m_descriptor))
        return isConnected();
    const bool peerHasGone = !peerSocket(m_descriptor);
    reset();
    if (gaveUp()) {
        m_error = std::make_error_code(std::errc::operation_canceled);
        return false;
    }
    if (!isAccepted) {
        m_error = std::make_error_code(std::errc::timed_out);
        return false;
    }
    const std::error_code unknowable = peerLookupFailure();
    if (unknowable)
        m_error = unknowable;
    else if (peerHasGone)
        // The listener took the connection and ended it at once: there is no one left to ask about.
        m_error = std::make_error_code(std::errc::connection_reset);
    else
        m_error = std::make_error_code(std::errc::permission_denied);
    return false;
}

bool TcpConnection::send(QByteArrayView bytes)
{
    if (!isOpen() || m_sendError != 0)
        return false;
    m_unsent.append(bytes);
    if (!m_connecting)
        flush();
    return m_sendError == 0;
}

void TcpConnection::setReadingPaused(bool paused)
{
    m_paused = paused;
    updateWatch();
}

void TcpConnection::setSystemBufferSize(int bytes)
{
    for (const int option : {SO_SNDBUF, SO_RCVBUF})
        ::setsockopt(m_descriptor, SOL_SOCKET, option, &bytes, sizeof bytes);
}

void TcpConnection::receivePending()
{
    for (int block = 0; block < blocksAtOnce && isConnected() && isReading(); ++block) {
        if (!readBlock())
            break;
    }
}

void TcpConnection::setDescriptorReserve(int count)
{
    descriptorReserve() = count;
}

bool TcpConnection::peerHasLeft() const
{
    if (!isOpen())
        return true;
    if (!m_peerDone)
        return false;
    return !isPeerStillThere(m_descriptor);
}

void TcpConnection::resetOnExit()
{
    setResetOnClose(m_descriptor, true);
}

void TcpConnection::close()
{
    if (!isOpen())
        return;
    setResetOnClose(m_descriptor, false);
    const bool nothingToDeliver = m_connecting && m_unsent.isEmpty();
    if (m_lingering || nothingToDeliver || !QCoreApplication::instance()) {
        ::close(release());
        return;
    }

    // Closing with bytes still coming in would send a reset, on which a peer may drop what it has not read yet.
    auto* rest = new TcpConnection(QCoreApplication::instance());
    const bool connecting = m_connecting;
    QByteArray unsent = m_unsent;
    rest->watch(release(), connecting);
    rest->m_lingering = true;
    connect(rest, &TcpConnection::ended, rest, &QObject::deleteLater);
    QTimer::singleShot(scaled(lingerTime), rest, &QObject::deleteLater);
    rest->send(unsent);
}

void TcpConnection::reset()
{
    if (!isOpen())
        return;
    setResetOnClose(m_descriptor, true);
    ::close(release());
}

void TcpConnection::watch(int descriptor, bool connecting)
{
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_descriptor = descriptor;
    m_connecting = connecting;
    m_error = {};
    m_sendError = 0;
    m_peerDone = false;
    m_watch = std::make_unique<SocketWatch>(
        descriptor, [this] { readBlock(); }, [this] { onWritable(); });
    updateWatch();
}

void TcpConnection::updateWatch()
{
    if (!isOpen())
        return;
    m_watch->watchFor(isReading(), m_connecting || !m_unsent.isEmpty());
}

bool TcpConnection::readBlock()
{
    std::array<char, blockSize> block;
    const ssize_t size = ::recv(m_descriptor, block.data(), block.size(), 0);
    if (size > 0) {
        emit received(QByteArray(block.data(), size));
    } else if (size == 0 && m_halfCloseAllowed && !m_lingering && isPeerStillThere(m_descriptor)) {
        m_peerDone = true;
        updateWatch();
        emit peerFinished();
    } else if (size == 0 && m_lingering && !m_unsent.isEmpty()) {
        // The peer has only stopped sending: it is read again once it has what it was sent.
        m_peerDone = true;
        updateWatch();
    } else if (size == 0) {
        end(m_sendError);
    } else if (!wouldBlock()) {
        end(errno);
    }
    return size > 0;
}

void TcpConnection::onWritable()
{
    if (!m_connecting) {
        flush();
        if (m_unsent.isEmpty())
            emit drained();
        return;
    }
    int failure = 0;
    socklen_t size = sizeof failure;
    ::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &failure, &size);
    if (failure != 0) {
        end(failure);
        return;
    }
    m_connecting = false;
    flush();
    emit connected();
}

void TcpConnection::flush()
{
    if (!m_unsent.isEmpty()) {
        const ssize_t size = ::send(m_descriptor, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL);
        if (size >= 0) {
            m_unsent.remove(0, size);
        } else if (!wouldBlock()) {
            // Signalled by the next read, after the bytes that arrived before the failure.
            m_sendError = errno;
            m_unsent.clear();
        }
    }
    if (m_lingering && m_unsent.isEmpty())
        ::shutdown(m_descriptor, SHUT_WR);
    updateWatch();
}

void TcpConnection::end(int errorNumber)
{
    if (errorNumber == 0 && !m_unsent.isEmpty() && !m_lingering) {
        // A peer that has closed in order may still be reading: what it was sent reaches it, in the background.
        close();
    } else {
        setResetOnClose(m_descriptor, false);
        ::close(release());
    }
    if (errorNumber != 0)
        m_error = {errorNumber, std::generic_category()};
    emit ended();
}

int TcpConnection::release()
{
    // Before the socket is closed, so that no other socket that gets its number is taken for it.
    m_watch.reset();
    m_unsent.clear();
    m_connecting = false;
    return std::exchange(m_descriptor, -1);
}

} // namespace zek::net
