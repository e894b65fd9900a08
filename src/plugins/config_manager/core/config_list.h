// The saved configurations of the current recorder, kept in step with its configurations folder.
#pragma once

#include "plugins/config_manager/core/config_entry.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace zek::setkeeper {

enum class ConfigColumn { Name = 0, SettingsDate = 1, Comment = 2 };

class ConfigList {
public:
    using Entries = std::vector<std::unique_ptr<cConfigMgrLocalConfig>>;

    /// Takes the listing of the folder, in its order. An entry whose path is still listed stays the same object,
    /// and reads its file again when it has changed; entries of files that are gone are dropped, and new files
    /// get new entries. Then the entries are put in order of name.
    void refresh(const QStringList& paths);
    /// A column past the last leaves the order as it is.
    void sort(int column);

    const Entries& entries() const { return m_entries; }
    /// The entry of exactly that path, else one that differs in letter case only; null when there is none.
    cConfigMgrLocalConfig* find(const QString& path) const;
    /// Appends an entry for the file, or gives the one that lists it already.
    cConfigMgrLocalConfig& add(const QString& path);
    void remove(const cConfigMgrLocalConfig& entry);
    /// Forgets the entry when its file has gone; true when it had.
    bool dropIfGone(const cConfigMgrLocalConfig& entry);

private:
    Entries m_entries;
};

} // namespace zek::setkeeper
