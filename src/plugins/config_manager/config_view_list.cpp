// The tree of the configuration manager's view, kept in step with its list of saved configurations.
#include "plugins/config_manager/config_view.h"

#include "console_framework/core/ied_def.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/blocks/settings_blocks.h"

#include <QTreeWidget>

#include <set>

namespace zek::setkeeper {

namespace {

constexpr int pathRole = Qt::UserRole;

} // namespace

keelson::cIEDDef cConfigMgrLHSView::device()
{
    keelson::cPlugInDocument* doc = GetDocument();
    return doc ? doc->GetcIEDDef() : keelson::cIEDDef();
}

QString cConfigMgrLHSView::configsFolder()
{
    return device().configsFolder;
}

cConfigMgrLocalConfig* cConfigMgrLHSView::entryOf(const QTreeWidgetItem* item) const
{
    if (!item || item->parent() != m_saved)
        return nullptr;
    return m_list.find(item->data(0, pathRole).toString());
}

QTreeWidgetItem* cConfigMgrLHSView::itemOf(const QString& path) const
{
    if (!m_saved)
        return nullptr;
    // Exactly first, as the list finds its entries.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int index = 0; index < m_saved->childCount(); ++index)
            if (m_saved->child(index)->data(0, pathRole).toString().compare(path, sensitivity) == 0)
                return m_saved->child(index);
    return nullptr;
}

void cConfigMgrLHSView::FillTreeCtrl()
{
    if (!m_root) {
        keelson::cPlugInDocument* doc = GetDocument();
        m_root = new QTreeWidgetItem(m_tree, {"Configurations for " + (doc ? doc->GetCurrentIED() : "")});
        m_present = new QTreeWidgetItem(m_root, {"Present Settings"});
        m_saved = new QTreeWidgetItem(m_root, {"Saved Settings"});
    }
    DisableButtons();
    m_list.refresh(device().GetConfigList().value_or(QStringList()));
    showEntries();
    UpdateFromRemoteNode();
    UpdateButtons();
}

void cConfigMgrLHSView::showEntries()
{
    m_filling = true;
    // By exact path: files whose names differ in letter case only are separate configurations.
    std::set<QString> selected;
    for (const QTreeWidgetItem* item : m_tree->selectedItems())
        if (item->parent() == m_saved)
            selected.insert(item->data(0, pathRole).toString());
    const QString current = m_tree->currentItem() ? m_tree->currentItem()->data(0, pathRole).toString() : QString();

    // Items of files that are still listed stay; the rest go, and new files get new items, all in the list's order.
    std::vector<QTreeWidgetItem*> kept;
    while (m_saved->childCount() > 0)
        kept.push_back(m_saved->takeChild(0));
    for (const auto& entry : m_list.entries()) {
        auto found = std::ranges::find_if(
            kept, [&](QTreeWidgetItem* item) { return item && item->data(0, pathRole).toString() == entry->path(); });
        QTreeWidgetItem* item = nullptr;
        if (found != kept.end()) {
            item = *found;
            *found = nullptr;
        } else {
            item = new QTreeWidgetItem;
        }
        m_saved->addChild(item);
        SetLocalItemStrings(*item, *entry);
        item->setSelected(selected.contains(entry->path()));
        if (entry->path() == current)
            m_tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    for (QTreeWidgetItem* item : kept)
        delete item;
    m_filling = false;
    fitColumns();
}

void cConfigMgrLHSView::fitColumns()
{
    // The comment takes what is left.
    // A margin keeps neighbouring texts apart.
    constexpr int margin = 16;
    for (const int column : {0, 1}) {
        m_tree->resizeColumnToContents(column);
        m_tree->setColumnWidth(column, m_tree->columnWidth(column) + margin);
    }
}

void cConfigMgrLHSView::SetLocalItemStrings(QTreeWidgetItem& item, const cConfigMgrLocalConfig& entry)
{
    item.setData(0, pathRole, entry.path());
    item.setText(0, entry.displayName());
    item.setText(1, entry.settingsDate().text());
    item.setText(2, entry.comment());
    item.setFlags(item.flags() | Qt::ItemIsEditable);
}

void cConfigMgrLHSView::UpdateFromRemoteNode()
{
    if (!m_present)
        return;
    QString date;
    QString comment;
    if (const auto service = m_link.get(); service && service->IsConnected()) {
        linkwell::sICSettingsInfo info;
        if (whileBusy([&] { return service->GetSettingsInfo(info); }) == linkwell::result::Ok) {
            date = cSettingsDate::parse(info.date).text();
            comment = info.comment;
        }
    }
    if (isDestroyed())
        return;
    m_present->setText(1, date);
    m_present->setText(2, comment);
}

void cConfigMgrLHSView::SelectCfgByName(const QString& path)
{
    if (path.isEmpty())
        return;
    if (QTreeWidgetItem* item = itemOf(path)) {
        DeselectAllItems();
        m_tree->setCurrentItem(item);
        item->setSelected(true);
        m_tree->scrollToItem(item);
    }
}

void cConfigMgrLHSView::DeselectAllItems()
{
    m_tree->clearSelection();
}

} // namespace zek::setkeeper
