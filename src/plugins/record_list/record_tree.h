// The tree of a device's records: days, their sections "On IED" and "Local", and the records.
#pragma once

#include "platform/ui/in_place_edit.h"
#include "platform/ui/tree_control.h"
#include "plugins/record_list/record_list.h"

namespace zek::stackroom {

/// Owns the list that it shows, so that an item never outlives its entry. A record on the recorder is bold while it
/// has no copy on the PC.
class RecordTree : public TreeControl {
    Q_OBJECT

public:
    using Entries = std::vector<cRcdMgrFile*>;

    explicit RecordTree(QWidget* parent = nullptr);

    const RecordList& list() const { return m_list; }

    /// A listing adds every record that is to be shown between these two calls. The items of the others go, and
    /// so do the entries of files that no longer exist.
    void beginListing(const QString& deviceName);
    void endListing();
    /// A remark above the days, until the next listing.
    void showMessage(const QString& text);

    // These give the entry that is shown, or null for something that is no record.
    cRcdMgrFile* addRemote(const cRcdTime& key, const QString& unitPrefix);
    /// A file that is known and unchanged is not opened again.
    cRcdMgrFile* addLocal(const QString& path);

    /// Destroys the entry and its item.
    void remove(const cRcdMgrFile& entry);
    void removeAll();
    /// The entry's file has been renamed, perhaps over another one.
    void changePath(cRcdMgrFile& entry, const QString& path);

    /// Null for an entry that is not shown.
    QTreeWidgetItem* FindTreeItem(const cRcdMgrFile& entry) const { return m_items.value(&entry); }
    /// Null for an item that is no record.
    static cRcdMgrFile* entryOf(const QTreeWidgetItem* item);

    /// In the order of their selection.
    Entries selectedRecords() const;
    /// Replaces the selection; the last of them becomes the current item.
    void selectRecords(const Entries& entries);
    /// Leaves only records selected that are, like the current item, all remote or all local.
    void narrowSelection();
    bool isEditing() const { return isEditingInPlace(*this); }

private:
    cRcdMgrFile* AddItemToTree(cRcdMgrFile* entry);
    void RemoveFromTree(const cRcdMgrFile& entry);
    QTreeWidgetItem* dayItem(QDate date);
    QTreeWidgetItem* sectionItem(const cRcdMgrFile& entry);
    void updateBold(const cRcdMgrFile* remote);
    void selectOnly(const Entries& entries);

    RecordList m_list;
    QHash<const cRcdMgrFile*, QTreeWidgetItem*> m_items;
    QTreeWidgetItem* m_root;
    QTreeWidgetItem* m_message = nullptr;
};

} // namespace zek::stackroom
