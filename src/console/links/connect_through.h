// The dial-up link to one recorder, through which another one on its network is reached.
#pragma once

#include "console/links/dialling.h"
#include "device_comms/services/ied_connection.h"

namespace zek::bridgedeck {

class ConnectThrough {
public:
    /// Dials the recorder that `device` names and sets up the routes to `device`. Null, after telling the user why,
    /// when that fails. `session` is as for `warnUnlessAdministrator`.
    static std::unique_ptr<ConnectThrough> open(const keelson::cIEDDef& device, const LinkDisplay& display,
                                                const QString& session);

    explicit ConnectThrough(const keelson::cIEDDef& through) : m_through(through), m_connection(through.name) {}
    /// Hangs up.
    ~ConnectThrough() { m_connection.DisconnectConnectThrough(); }

private:
    bool connect(const LinkDisplay& display);
    bool routeTo(std::uint32_t address) const;

    keelson::cIEDDef m_through;
    linkwell::cIEDConnection m_connection;
};

} // namespace zek::bridgedeck
