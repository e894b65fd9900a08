#include "plugins/config_manager/core/config_list.h"

#include <algorithm>

namespace zek::setkeeper {

namespace {

bool samePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The entry of exactly that path first: two files whose names differ only in letter case are two configurations
/// here, and a command on one must never reach the other.
template <typename Entries>
auto findPath(Entries& entries, const QString& path)
{
    const auto exact = std::ranges::find_if(entries, [&](const auto& entry) { return entry && entry->path() == path; });
    if (exact != entries.end())
        return exact;
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry && samePath(entry->path(), path); });
}

} // namespace

void ConfigList::refresh(const QStringList& paths)
{
    Entries aside = std::move(m_entries);
    m_entries.clear();
    for (const QString& path : paths) {
        // Exactly: a file renamed in letter case only is another path, which the old entry must not keep.
        const auto kept =
            std::ranges::find_if(aside, [&](const auto& entry) { return entry && entry->path() == path; });
        if (kept != aside.end()) {
            (*kept)->refresh();
            m_entries.push_back(std::move(*kept));
        } else {
            m_entries.push_back(std::make_unique<cConfigMgrLocalConfig>(path));
        }
    }
    sort(static_cast<int>(ConfigColumn::Name));
}

void ConfigList::sort(int column)
{
    const auto byColumn = [column](const auto& a, const auto& b) {
        switch (static_cast<ConfigColumn>(column)) {
        case ConfigColumn::Name:
            return a->path().compare(b->path(), Qt::CaseInsensitive) < 0;
        case ConfigColumn::SettingsDate:
            return b->settingsDate().isEarlierThan(a->settingsDate());
        case ConfigColumn::Comment:
            return a->comment().compare(b->comment(), Qt::CaseInsensitive) < 0;
        }
        return false;
    };
    if (column >= static_cast<int>(ConfigColumn::Name) && column <= static_cast<int>(ConfigColumn::Comment))
        std::ranges::stable_sort(m_entries, byColumn);
}

cConfigMgrLocalConfig* ConfigList::find(const QString& path) const
{
    const auto found = findPath(m_entries, path);
    return found == m_entries.end() ? nullptr : found->get();
}

cConfigMgrLocalConfig& ConfigList::add(const QString& path)
{
    if (cConfigMgrLocalConfig* entry = find(path)) {
        entry->refresh();
        return *entry;
    }
    return *m_entries.emplace_back(std::make_unique<cConfigMgrLocalConfig>(path));
}

void ConfigList::remove(const cConfigMgrLocalConfig& entry)
{
    std::erase_if(m_entries, [&](const auto& held) { return held.get() == &entry; });
}

bool ConfigList::dropIfGone(const cConfigMgrLocalConfig& entry)
{
    if (entry.exists())
        return false;
    remove(entry);
    return true;
}

} // namespace zek::setkeeper
