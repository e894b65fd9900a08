#include "plugins/continuous_manager/tree_view.h"

#include "platform/core/prompts.h"
#include "plugins/continuous_manager/cdr_frame.h"
#include "plugins/continuous_manager/recording_list.h"
#include "plugins/continuous_manager/retention.h"
#include "plugins/continuous_manager/status_view.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/tree_wiring.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace zek::longtape {

namespace {

constexpr char continuousFilter[] = "Voran CDR Recording (*.vrc)";

} // namespace

cCDRMgrLHSView::cCDRMgrLHSView() : m_tree(new RecordTree(this))
{
    auto* buttons = new QGridLayout;
    buttons->addWidget(createButton(Command::Graph, "graph", "&Graph", "record-graph"), 0, 0);
    buttons->addWidget(createButton(Command::SaveAs, "saveAs", "Save &As", "record-save"), 0, 1);
    buttons->addWidget(createButton(Command::Export, "export", "&Export", "record-export"), 0, 2);
    buttons->addWidget(createButton(Command::Delete, "delete", "Delete", "record-delete"), 1, 0);
    buttons->addWidget(createButton(Command::Rename, "rename", "&Rename", "record-rename"), 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    layout->addWidget(createSummary());

    m_selectionTimer.callOnTimeout(this, &cCDRMgrLHSView::UpdateRHS);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &cCDRMgrLHSView::narrowSelection);
    stackroom::connectRecordTree(
        *m_tree, m_selectionTimer, this,
        {.isBusy = [this] { return isBusy(); },
         .rename = [this](cRcdMgrFile& entry, const QString& text) { OnEndlabeleditRcdmgrTree(entry, text); },
         .open = [this] { runCommand(Command::Graph); },
         .showMenu = [this](const QPoint& position) { OnRclickRcdmgrTree(position); }});
    handleCommands();
}

QPushButton* cCDRMgrLHSView::createButton(Command command, const char* name, const char* text, const char* icon)
{
    return m_buttons[command] = stackroom::commandButton(*this, this, command, name, text, icon);
}

QWidget* cCDRMgrLHSView::createSummary()
{
    auto* box = new QGroupBox("Record Summary", this);
    auto* fields = new QFormLayout(box);
    for (const auto& [name, label] :
         {std::pair("recordName", "Record Name:"), std::pair("recordType", "Record Type:"),
          std::pair("recordVersion", "Record Version:"), std::pair("recordPriority", "Record Priority:")}) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        fields->addRow(label, edit);
        m_summary.push_back(edit);
    }
    return box;
}

void cCDRMgrLHSView::handleCommands()
{
    const auto when = [this](bool Abilities::*ability) {
        return [this, ability] { return m_can.*ability && !isBusy() && !isDestroyed(); };
    };
    handleIf(
        Command::Graph, [this] { OnRcdmgrGraph(); }, when(&Abilities::several));
    handleIf(
        Command::Delete, [this] { OnRcdmgrDelete(); }, when(&Abilities::several));
    handleIf(
        Command::Rename, [this] { OnRcdmgrRename(); }, when(&Abilities::one));
    handleIf(
        Command::SaveAs, [this] { OnRcdmgrSaveAs(); }, when(&Abilities::one));
    handleIf(
        Command::Export, [this] { OnRcdmgrExport(); }, when(&Abilities::one));
    handle(Command::Refresh, [this] { OnRcdmgrRefresh(); });
}

void cCDRMgrLHSView::OnInitialUpdate()
{
    FillTreeCtrl();
    m_tree->setFocus();
}

void cCDRMgrLHSView::OnDestroy()
{
    m_selectionTimer.stop();
}

void cCDRMgrLHSView::OnSettingsSending()
{
    if (cCDRMgrRHSView* status = frame().statusView())
        status->EnableDisableRHS(false);
}

bool cCDRMgrLHSView::eventFilter(QObject* watched, QEvent* event)
{
    // F1 renames as F2 does, and takes precedence over the help window's shortcut while the tree has the focus.
    const auto* key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
                          ? static_cast<QKeyEvent*>(event)
                          : nullptr;
    if (watched == m_tree && key && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
        !m_tree->isEditing()) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            runCommand(Command::Rename);
        return event->type() == QEvent::KeyPress;
    }
    // The tree's own keys are the commands'; a typed character starts no incremental search.
    if (watched == m_tree && key && event->type() == QEvent::KeyPress && !m_tree->isEditing() &&
        startsIncrementalSearch(*key))
        return true;
    return keelson::cDeviceView::eventFilter(watched, event);
}

void cCDRMgrLHSView::FillTreeCtrl()
{
    if (isDestroyed())
        return;
    {
        const Busy busy(*this);
        listRecordings(*m_tree, GetDocument()->GetcIEDDef());
    }
    // A listing keeps a file selected whose summary a refresh has emptied, and changes the selection while the view is
    // busy, when no change shows a summary: the summary is shown for the selection as it now stands.
    m_selectionTimer.start();
}

void cCDRMgrLHSView::selectFiles(const QStringList& paths)
{
    RecordTree::Entries entries;
    for (const QString& path : paths) {
        if (cRcdMgrFile* entry = m_tree->list().findLocal(path))
            entries.push_back(entry);
    }
    if (!entries.empty())
        m_tree->selectRecords(entries);
}

void cCDRMgrLHSView::narrowSelection()
{
    QTreeWidgetItem* newest = m_tree->currentItem();
    if (m_narrowing || !newest || !newest->isSelected())
        return;
    m_narrowing = true;
    // A file joins other files only; anything else is selected alone.
    const bool isFile = RecordTree::entryOf(newest) != nullptr;
    for (QTreeWidgetItem* item : m_tree->selectedItems()) {
        if (item != newest && (!isFile || !RecordTree::entryOf(item)))
            item->setSelected(false);
    }
    m_narrowing = false;
}

void cCDRMgrLHSView::UpdateButtons()
{
    if (isDestroyed())
        return;
    const RecordTree::Entries selected = isBusy() ? RecordTree::Entries() : m_tree->selectedRecords();
    m_can = {.several = !selected.empty(), .one = selected.size() == 1};
    for (const auto& [command, button] : m_buttons)
        button->setEnabled(!isBusy() && commandState(command)->enabled);
    frame().setCursor(isBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
}

void cCDRMgrLHSView::UpdateRHS()
{
    if (isDestroyed() || isBusy())
        return;
    m_selectionTimer.stop();
    const Busy busy(*this);
    showSummary();
}

void cCDRMgrLHSView::showSummary()
{
    const RecordTree::Entries selected = m_tree->selectedRecords();
    EmptyRcdSummary();
    if (selected.size() != 1)
        return;
    const auto summary = stackroom::summaryToShow(*selected.front(), nullptr, GetDocument()->GetCurrentIED());
    if (!summary || isDestroyed())
        return;
    const QStringList texts = {QFileInfo(summary->name).fileName(), "Continuous Disturbance Record", summary->version,
                               summary->priority};
    for (std::size_t field = 0; field < m_summary.size(); ++field)
        m_summary[field]->setText(texts.value(qsizetype(field)));
}

void cCDRMgrLHSView::EmptyRcdSummary()
{
    for (QLineEdit* field : m_summary)
        field->clear();
}

void cCDRMgrLHSView::OnRclickRcdmgrTree(const QPoint& position)
{
    if (isBusy() || isDestroyed())
        return;
    if (QTreeWidgetItem* item = m_tree->itemAt(position); item && !item->isSelected()) {
        m_tree->setCurrentItem(item);
        UpdateRHS();
    }
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    CommandRouter::of(this)->populate(menu, {Graph, separator, Delete, Rename, Refresh, separator, Export});
    menu->popup(m_tree->viewport()->mapToGlobal(position));
}

cCDRMgrFrame& cCDRMgrLHSView::frame() const
{
    return *static_cast<cCDRMgrFrame*>(GetParentFrame());
}

void cCDRMgrLHSView::OnRcdmgrGraph()
{
    const Busy busy(*this);
    const cCDRMgrRHSView::WaitCursor waiting(frame().statusView());
    for (const cRcdMgrFile* entry : m_tree->selectedRecords())
        stackroom::graphRecord(entry->name());
}

void cCDRMgrLHSView::OnRcdmgrDelete()
{
    const Busy busy(*this);
    const RecordTree::Entries selected = m_tree->selectedRecords();
    if (selected.empty() || !stackroom::confirmDeletion(*selected.front(), selected.size()))
        return;
    for (const cRcdMgrFile* entry : selected)
        stackroom::deleteLocalRecord(*m_tree, *entry);
    showSummary();
}

void cCDRMgrLHSView::OnRcdmgrRename()
{
    m_tree->setFocus();
    m_tree->editItem(m_tree->firstSelected());
}

void cCDRMgrLHSView::OnEndlabeleditRcdmgrTree(cRcdMgrFile& entry, const QString& text)
{
    const Busy busy(*this);
    if (stackroom::renameLocalRecord(*m_tree, entry, text, GetDocument()->GetcIEDDef()))
        showSummary();
}

void cCDRMgrLHSView::OnRcdmgrSaveAs()
{
    const Busy busy(*this);
    if (const RecordTree::Entries selected = m_tree->selectedRecords(); selected.size() == 1)
        stackroom::saveRecordAs(*selected.front(), continuousFilter);
}

void cCDRMgrLHSView::OnRcdmgrExport()
{
    const Busy busy(*this);
    const prompts::WaitCursor waiting;
    if (const RecordTree::Entries selected = m_tree->selectedRecords(); selected.size() == 1)
        stackroom::exportRecord(selected.front()->name());
}

void cCDRMgrLHSView::OnRcdmgrRefresh()
{
    if (isBusy())
        return;
    const cCDRMgrRHSView::WaitCursor waiting(frame().statusView());
    EmptyRcdSummary();
    FillTreeCtrl();
}

} // namespace zek::longtape
