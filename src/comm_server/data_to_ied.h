// A redirector: a local port through which each client gets a connection of its own to one recorder.
#pragma once

#include "platform/net/local_listener.h"

#include <QString>

namespace zek::skiffer {

class cDataToIED : public QObject {
    Q_OBJECT

public:
    cDataToIED(const QString& address, quint16 port);
    /// Closes every connection, after passing on what the clients have already sent.
    ~cDataToIED() override;

    /// 0 when no port could be had.
    quint16 GetPort() const { return m_listener.port(); }

private:
    net::LocalListener m_listener;
};

} // namespace zek::skiffer
