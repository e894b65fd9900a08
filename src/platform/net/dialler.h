// Starts a dial-up link and follows it until it is up.
#pragma once

#include "platform/net/dial_up.h"

#include <QObject>
#include <QTimer>

namespace zek::net {

/// In the order in which a dial passes through them.
enum class DialState {
    OpenPort,
    PortOpened,
    ConnectDevice,
    DeviceConnected,
    AllDevicesConnected,
    Authenticate,
    StartAuthentication,
    Authenticated,
    Connected,
};

/// Destroying it leaves the link as it is.
class Dialler : public QObject {
    Q_OBJECT

public:
    explicit Dialler(QObject* parent = nullptr);

    /// Gives a `dial_error`; signals follow only after `None`.
    int dial(const QString& entry, const QString& number);
    /// Set once the dial program has been started.
    const std::optional<DialUpLink>& link() const { return m_link; }

signals:
    /// Every state is signalled, in order; none follows `Connected`.
    void progressed(zek::net::DialState state);
    /// `reason` is the dial program's last line, and may be empty.
    void failed(const QString& reason);

private:
    void readProgress();

    std::optional<DialUpLink> m_link;
    QTimer m_poll;
    int m_nextState = 0;
};

} // namespace zek::net
