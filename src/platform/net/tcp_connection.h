// A TCP connection that, unlike Qt's, tells a reset from an orderly close and delivers its last bytes after closing.
#pragma once

#include "platform/core/wait.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>

namespace zek::net {

class SocketWatch;

/// Driven by the event loop. Receivers of its signals may close it, but must delete it with `deleteLater`.
/// Destroying it closes it.
class TcpConnection : public QObject {
    Q_OBJECT

public:
    explicit TcpConnection(QObject* parent = nullptr);
    ~TcpConnection() override;

    /// Takes over a connected, non-blocking socket.
    void adopt(int descriptor);
    /// Starts connecting to a dotted IPv4 address. False, with `error` set and no signal, when that fails at once.
    bool open(const QString& address, quint16 port);
    /// Opens and waits in the event loop. `error` is empty when the time has merely run out, or `giveUp` held.
    bool openAndWait(const QString& address, quint16 port, Milliseconds timeout,
                     const std::function<bool()>& giveUp = {});
    /// Opens a connection to a port of this computer and waits, like `openAndWait`, but keeps it only when a process
    /// of this user has accepted it: another user's is left with `error` permission_denied, one whose user the
    /// kernel cannot name with `peerLookupFailure`, one that nothing accepts in time with timed_out, and one that the
    /// listener ended before it could be told whose it was with connection_reset. One given up, as `giveUp` held,
    /// is reset, with operation_canceled.
    bool openOwnAndWait(quint16 port, Milliseconds timeout, const std::function<bool()>& giveUp = {});

    /// Where a connection to an address really goes (first octet most significant), so that a test can stand a
    /// network of recorders on this computer's own addresses. An empty map connects to the address itself.
    using AddressMap = std::function<std::uint32_t(std::uint32_t address)>;
    static void setAddressMap(AddressMap map);

    bool isOpen() const { return m_descriptor >= 0; }
    bool isConnected() const { return isOpen() && !m_connecting; }
    /// Why the connection failed or was never made; empty after an orderly close.
    std::error_code error() const { return m_error; }

    /// Sends the bytes after those accepted before, once the connection can take them. False when it is not open.
    bool send(QByteArrayView bytes);
    qsizetype unsentBytes() const { return m_unsent.size(); }
    /// While paused, arriving bytes wait in the system and in the end hold the peer back.
    void setReadingPaused(bool paused);
    /// How much the system holds for this connection each way, instead of growing its buffers as it sees fit, so
    /// that a peer that stops reading soon holds back the sender.
    void setSystemBufferSize(int bytes);
    /// Signals what has already arrived, without waiting for the event loop. Reads nothing while paused.
    void receivePending();
    /// A peer of this computer that stops sending but is still there is then signalled with `peerFinished`, and the
    /// connection stays open for the replies until it is closed; a peer that has gone still ends it.
    void setHalfCloseAllowed(bool allowed) { m_halfCloseAllowed = allowed; }
    /// The peer has closed its side, or the connection has ended.
    bool peerHasLeft() const;

    /// Opening fails with too_many_files_open when fewer descriptors than this would be left, so that a server keeps
    /// some for accepting its clients.
    static void setDescriptorReserve(int count);

    /// Makes the peer see a reset, rather than an orderly close, should this process end while connected.
    void resetOnExit();
    /// Closes in order, without a signal. What was accepted for sending is still delivered, in the background.
    void close();
    /// Closes so that the peer sees a failure, without a signal.
    void reset();

signals:
    void connected();
    void received(const QByteArray& bytes);
    /// The bytes that had to wait are on their way.
    void drained();
    /// The peer has closed, or with `error` set the connection has failed.
    void ended();
    /// A peer that only stopped sending, with half-closing allowed.
    void peerFinished();

private:
    void watch(int descriptor, bool connecting);
    void updateWatch();
    /// Paused reading still takes the end of a connection whose sending has failed.
    bool isReading() const
    {
        return !m_connecting && (!m_paused || m_sendError != 0) &&
               !(m_peerDone && (m_halfCloseAllowed || !m_unsent.isEmpty()));
    }
    bool readBlock();
    void onWritable();
    void flush();
    void end(int errorNumber);
    int release();

    int m_descriptor = -1;
    std::unique_ptr<SocketWatch> m_watch;
    QByteArray m_unsent;
    std::error_code m_error;
    int m_sendError = 0;
    bool m_connecting = false;
    bool m_paused = false;
    bool m_lingering = false;
    /// The peer has sent all it will; it may still be reading.
    bool m_peerDone = false;
    bool m_halfCloseAllowed = false;
};

} // namespace zek::net
