#include "plugins/record_list/record_tree.h"

#include "platform/ui/commands.h"

#include <QFileInfo>

namespace zek::stackroom {

namespace {

enum ItemType { DayType = QTreeWidgetItem::UserType, RemoteSectionType, LocalSectionType, RecordType };

/// Older days start collapsed, which keeps an archive of years easy to scan.
constexpr int daysOpenedAtFirst = 25;

struct DayItem : QTreeWidgetItem {
    explicit DayItem(QDate day) : QTreeWidgetItem({day.toString(Qt::ISODate)}, DayType), date(day)
    {
        setIcon(0, suiteIcon("record-day"));
    }

    QDate date;
    bool isNew = true;
};

QString iconName(const cRcdMgrFile& entry)
{
    if (entry.isContinuous())
        return "record-continuous";
    const QString kind = !entry.IsFault() ? "record-swing" : entry.IsSwing() ? "record-both" : "record-fault";
    return entry.isRemote() ? kind + "-remote" : kind;
}

struct RecordItem : QTreeWidgetItem {
    explicit RecordItem(cRcdMgrFile& shown) : QTreeWidgetItem({shown.GetDisplayName()}, RecordType), entry(shown)
    {
        setIcon(0, suiteIcon(iconName(entry)));
        if (!entry.isRemote())
            setFlags(flags() | Qt::ItemIsEditable);
    }

    cRcdMgrFile& entry;
};

/// The row of the first child that does not stand before some place; those that do must all come first.
int firstRowNotBefore(const QTreeWidgetItem& parent, const auto& standsBefore)
{
    int low = 0;
    for (int high = parent.childCount(); low < high;) {
        const int middle = (low + high) / 2;
        if (standsBefore(parent.child(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

RecordTree::RecordTree(QWidget* parent) : TreeControl(parent), m_root(new QTreeWidgetItem(this))
{
    setObjectName("records");
    setSelectionMode(ExtendedSelection);
    // Only the Rename command edits: a click on a selected record must narrow the selection to it.
    setEditTriggers(NoEditTriggers);
    setIndentation(16);
    setTextElideMode(Qt::ElideMiddle);
    m_root->setIcon(0, suiteIcon("record-device"));
    connect(this, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
        for (int row = 0; item->type() == DayType && row < item->childCount(); ++row)
            item->child(row)->setExpanded(true);
    });
}

void RecordTree::beginListing(const QString& deviceName)
{
    m_root->setText(0, "Records from " + deviceName);
    delete std::exchange(m_message, nullptr);
    for (cRcdMgrFile* entry : m_list.entries())
        entry->listed = false;
}

void RecordTree::endListing()
{
    for (const cRcdMgrFile* entry : m_list.entries()) {
        if (entry->listed)
            continue;
        if (entry->isRemote() || !QFileInfo::exists(entry->name()))
            remove(*entry);
        else
            RemoveFromTree(*entry);
    }
    m_root->setExpanded(true);
    for (int row = 0; row < m_root->childCount(); ++row) {
        auto* day = dynamic_cast<DayItem*>(m_root->child(row));
        if (day && std::exchange(day->isNew, false) && row < daysOpenedAtFirst)
            day->setExpanded(true);
    }
}

void RecordTree::showMessage(const QString& text)
{
    delete m_message;
    m_message = new QTreeWidgetItem({text});
    // Whole, where a narrow tree cuts it short.
    m_message->setToolTip(0, text);
    m_message->setIcon(0, suiteIcon("record-notice"));
    m_root->insertChild(0, m_message);
}

cRcdMgrFile* RecordTree::addRemote(const cRcdTime& key, const QString& unitPrefix)
{
    return AddItemToTree(m_list.Add(cRcdMgrFile::remote(key, unitPrefix)));
}

cRcdMgrFile* RecordTree::addLocal(const QString& path)
{
    cRcdMgrFile* known = m_list.findLocal(path);
    if (known && known->isUnchanged())
        return AddItemToTree(known);

    const QTreeWidgetItem* oldItem = m_items.value(known);
    const bool wasSelected = oldItem && oldItem->isSelected();
    if (known)
        remove(*known);
    cRcdMgrFile* entry = AddItemToTree(m_list.Add(cRcdMgrFile::local(path)));
    if (entry && wasSelected)
        FindTreeItem(*entry)->setSelected(true);
    return entry;
}

void RecordTree::remove(const cRcdMgrFile& entry)
{
    const cRcdMgrFile* remote = entry.isRemote() ? nullptr : entry.remoteTwin();
    RemoveFromTree(entry);
    m_list.Remove(entry);
    updateBold(remote);
}

void RecordTree::removeAll()
{
    clearSelection();
    qDeleteAll(m_root->takeChildren());
    m_message = nullptr;
    m_items.clear();
    m_list.clear();
}

void RecordTree::changePath(cRcdMgrFile& entry, const QString& path)
{
    if (const cRcdMgrFile* replaced = m_list.findLocal(path); replaced && replaced != &entry)
        remove(*replaced);
    m_list.changePath(entry, path);
    if (QTreeWidgetItem* item = FindTreeItem(entry))
        item->setText(0, entry.GetDisplayName());
}

cRcdMgrFile* RecordTree::entryOf(const QTreeWidgetItem* item)
{
    return item && item->type() == RecordType ? &static_cast<const RecordItem*>(item)->entry : nullptr;
}

RecordTree::Entries RecordTree::selectedRecords() const
{
    Entries entries;
    for (const QTreeWidgetItem* item : selectedInOrder()) {
        if (cRcdMgrFile* entry = entryOf(item))
            entries.push_back(entry);
    }
    return entries;
}

void RecordTree::selectRecords(const Entries& entries)
{
    selectOnly(entries);
    if (QTreeWidgetItem* last = entries.empty() ? nullptr : FindTreeItem(*entries.back())) {
        setCurrentItem(last, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(last);
    }
}

void RecordTree::narrowSelection()
{
    const cRcdMgrFile* current = entryOf(currentItem());
    Entries kept = selectedRecords();
    std::erase_if(kept, [&](const cRcdMgrFile* entry) { return !current || entry->isRemote() != current->isRemote(); });
    if (std::ssize(kept) != selectedItems().size())
        selectOnly(kept);
}

void RecordTree::selectOnly(const Entries& entries)
{
    // Neighbours join into one range: Qt's cost grows with the square of the number of ranges.
    QItemSelection selection;
    for (const cRcdMgrFile* entry : entries) {
        const QModelIndex index = indexFromItem(FindTreeItem(*entry));
        if (!index.isValid())
            continue;
        if (!selection.isEmpty() && selection.last().bottomRight() == index.siblingAtRow(index.row() - 1))
            selection.last() = QItemSelectionRange(selection.last().topLeft(), index);
        else
            selection.select(index, index);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

cRcdMgrFile* RecordTree::AddItemToTree(cRcdMgrFile* entry)
{
    if (!entry)
        return nullptr;
    entry->listed = true;
    if (m_items.contains(entry))
        return entry;

    QTreeWidgetItem* section = sectionItem(*entry);
    const int row = firstRowNotBefore(*section, [&](const QTreeWidgetItem* other) {
        return cRcdTime::Compare(entryOf(other)->GetKey(), entry->GetKey()) >= 0;
    });
    auto* item = new RecordItem(*entry);
    section->insertChild(row, item);
    m_items.insert(entry, item);
    updateBold(entry->remoteTwin());
    return entry;
}

void RecordTree::RemoveFromTree(const cRcdMgrFile& entry)
{
    // A section or a day goes with its last child.
    QTreeWidgetItem* item = m_items.take(&entry);
    while (item && item->parent() != m_root && item->parent()->childCount() == 1)
        item = item->parent();
    if (item && currentItem() && (currentItem() == item || entryOf(currentItem()) == &entry))
        setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    delete item;
}

QTreeWidgetItem* RecordTree::dayItem(QDate date)
{
    const auto dateOf = [](const QTreeWidgetItem* item) { return static_cast<const DayItem*>(item)->date; };
    const int row = firstRowNotBefore(
        *m_root, [&](const QTreeWidgetItem* other) { return other == m_message || dateOf(other) > date; });
    if (row == m_root->childCount() || dateOf(m_root->child(row)) != date)
        m_root->insertChild(row, new DayItem(date));
    return m_root->child(row);
}

QTreeWidgetItem* RecordTree::sectionItem(const cRcdMgrFile& entry)
{
    QTreeWidgetItem* day = dayItem(RecordList::dayOf(entry));
    const ItemType type = entry.isRemote() ? RemoteSectionType : LocalSectionType;
    for (int row = 0; row < day->childCount(); ++row) {
        if (day->child(row)->type() == type)
            return day->child(row);
    }
    auto* section = new QTreeWidgetItem({entry.isRemote() ? "On IED" : "Local"}, type);
    section->setIcon(0, suiteIcon(entry.isRemote() ? "record-device" : "record-folder"));
    day->insertChild(entry.isRemote() ? 0 : day->childCount(), section);
    if (day->isExpanded())
        section->setExpanded(true);
    return section;
}

void RecordTree::updateBold(const cRcdMgrFile* remote)
{
    if (QTreeWidgetItem* item = m_items.value(remote))
        setBold(*item, !remote->localTwin());
}

} // namespace zek::stackroom
