#include "comm_server/link_table.h"

namespace zek::skiffer {

sLinkEntry* cLinkTable::Find(const QByteArray& name)
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

void cLinkTable::AddUser(const QByteArray& name, const QByteArray& address, quint16 port,
                         const std::optional<net::DialUpLink>& dialUp, std::unique_ptr<cDataToIED> redirector)
{
    sLinkEntry& entry = m_entries[name];
    if (!leadsTo(name, address, port)) {
        entry = {};
        entry.address = address;
        entry.port = port;
        entry.redirector = std::move(redirector);
    }
    if (dialUp)
        entry.dialUp = dialUp;
    ++entry.users;
}

bool cLinkTable::leadsTo(const QByteArray& name, const QByteArray& address, quint16 port)
{
    const sLinkEntry* entry = Find(name);
    return entry && entry->address == address && entry->port == port;
}

std::optional<net::DialUpLink> cLinkTable::ReleaseUser(const QByteArray& name)
{
    sLinkEntry* entry = Find(name);
    if (!entry)
        return std::nullopt;
    if (--entry->users != 0)
        return entry->dialUp;
    return m_entries.extract(name).mapped().dialUp;
}

bool cLinkTable::SetSecurity(const QByteArray& name, int level)
{
    sLinkEntry* entry = Find(name);
    if (entry)
        entry->security = level;
    return entry != nullptr;
}

std::optional<int> cLinkTable::GetSecurity(const QByteArray& name)
{
    const sLinkEntry* entry = Find(name);
    return entry ? std::optional(std::max(entry->security, 0)) : std::nullopt;
}

} // namespace zek::skiffer
