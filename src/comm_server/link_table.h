// The links that are open, one a device name, with their users and their shared access level.
#pragma once

#include "comm_server/data_to_ied.h"
#include "platform/net/dial_up.h"

#include <map>
#include <memory>

namespace zek::skiffer {

struct sLinkEntry {
    QByteArray address;
    quint16 port = 0; ///< The recorder's, to which the redirector leads.
    std::optional<net::DialUpLink> dialUp;
    int users = 0;
    int security = 0;
    /// Handed to every client of the link, however often it is connected.
    std::unique_ptr<cDataToIED> redirector;
};

/// Names are compared exactly. Removing an entry closes its redirector and leaves its dial-up link up.
class cLinkTable {
public:
    /// Null for an unknown name.
    sLinkEntry* Find(const QByteArray& name);
    /// Whether a repeated connect to `address` and `port` would join the entry by that name, and so needs no
    /// redirector.
    bool leadsTo(const QByteArray& name, const QByteArray& address, quint16 port);
    /// Counts the maker of a link. An entry that leads to `address` and `port` keeps its redirector, and `redirector`
    /// is not recorded; an entry that leads elsewhere is replaced.
    void AddUser(const QByteArray& name, const QByteArray& address, quint16 port,
                 const std::optional<net::DialUpLink>& dialUp, std::unique_ptr<cDataToIED> redirector);
    /// The entry goes with its last user. Gives its dial-up link.
    std::optional<net::DialUpLink> ReleaseUser(const QByteArray& name);
    void Remove(const QByteArray& name) { m_entries.erase(name); }
    bool SetSecurity(const QByteArray& name, int level);
    std::optional<int> GetSecurity(const QByteArray& name);

private:
    std::map<QByteArray, sLinkEntry> m_entries;
};

} // namespace zek::skiffer
