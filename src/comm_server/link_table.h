// The links that are open, one a device name, with their users and their shared access level.
#pragma once

#include "comm_server/data_to_ied.h"
#include "platform/net/dial_up.h"

#include <map>
#include <memory>

namespace zek::skiffer {

struct sLinkEntry {
    QByteArray address;
    std::optional<net::DialUpLink> dialUp;
    int users = 0;
    int security = 0;
    /// The first one is handed to joining clients; a repeated connect adds one.
    std::vector<std::unique_ptr<cDataToIED>> redirectors;
};

/// Names are compared exactly. Removing an entry closes its redirectors and leaves its dial-up link up.
class cLinkTable {
public:
    /// Null for an unknown name.
    sLinkEntry* Find(const QByteArray& name);
    /// Counts the maker of a link. An entry that leads to another address is replaced.
    void AddUser(const QByteArray& name, const QByteArray& address, const std::optional<net::DialUpLink>& dialUp,
                 std::unique_ptr<cDataToIED> redirector);
    /// The entry goes with its last user. Gives its dial-up link.
    std::optional<net::DialUpLink> ReleaseUser(const QByteArray& name);
    void Remove(const QByteArray& name) { m_entries.erase(name); }
    bool SetSecurity(const QByteArray& name, int level);
    std::optional<int> GetSecurity(const QByteArray& name);

private:
    std::map<QByteArray, sLinkEntry> m_entries;
};

} // namespace zek::skiffer
