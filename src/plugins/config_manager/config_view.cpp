#include "plugins/config_manager/config_view.h"

#include "console_framework/ui/plug_in_document.h"
#include "platform/ui/in_place_edit.h"
#include "platform/ui/tree_control.h"
#include "plugins/config_manager/config_frame.h"
#include "plugins/config_manager/core/config_load.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace zek::setkeeper {

namespace {

/// Until the first refresh after the start, which lets the window appear first.
constexpr auto refreshDelay = std::chrono::milliseconds(10);
constexpr auto editingRefreshDelay = std::chrono::milliseconds(250);

struct CommandText {
    ConfigCommand command;
    const char* name;
    const char* button;
    const char* menu; ///< null: not on the popup menu
    const char* prompt;
    bool separatorAfter;
};

constexpr CommandText commandTexts[] = {
    {ConfigCommand::Edit, "edit", "&Edit", "Edit", "Edit this configuration", true},
    {ConfigCommand::Get, "get", "&Get from IED", "Get", "Get a configuration from the IED", false},
    {ConfigCommand::Load, "load", "Load &to IED", "Load", "Load this configuration to the IED", true},
    {ConfigCommand::Copy, "copy", "&Copy", "Copy", "Copy this configuration", false},
    {ConfigCommand::Delete, "delete", "Delete", "Delete\tdel", "Delete this configuration", false},
    {ConfigCommand::Rename, "rename", "&Rename", "Rename\tF2", "Rename this configuration", true},
    {ConfigCommand::Import, "import", "&Import", "Import", "Import a configuration", false},
    {ConfigCommand::SaveAs, "saveAs", "Save &As", "Save &As", "Save this configuration in a user-specified location",
     false},
    {ConfigCommand::CopyFrom, "copyFrom", "C&opy from other IED", "Copy From", "Copy a configuration from another IED",
     true},
    {ConfigCommand::New, "new", "&New", "New", "Create a new configuration file", true},
    {ConfigCommand::Refresh, "refresh", "Re&fresh", "Refresh\tF5", "Refresh the file list", false},
    {ConfigCommand::Close, "close", "Close", nullptr, nullptr, false},
};

} // namespace

cConfigMgrLHSView::cConfigMgrLHSView()
{
    createControls();
    m_refreshTimer.setSingleShot(true);
    m_closeTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        // Listing the files again would take away a name being typed: the list waits for the edit's end.
        if (isEditingInPlace(*m_tree))
            m_refreshTimer.start(editingRefreshDelay);
        else
            run(ConfigCommand::Refresh);
    });
    connect(&m_closeTimer, &QTimer::timeout, this, &cConfigMgrLHSView::closeManager);
    m_readBackTimer.setSingleShot(true);
    connect(&m_readBackTimer, &QTimer::timeout, this, [this] {
        if (isBusy() || !std::exchange(m_readBackDue, false) || !isConnected())
            return;
        const Busy busy(*this);
        checkUnconfirmedSend();
    });
}

void cConfigMgrLHSView::createControls()
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName("configurations");
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({"Name", "Settings Date", "Comment"});
    m_tree->setColumnWidth(0, 300);
    m_tree->setColumnWidth(1, 160);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A new name is taken once its edit has ended, so that a refusal's box is never seen by the editor.
    m_tree->setItemDelegate(new InPlaceEditDelegate(m_tree));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->header()->setSectionsClickable(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->installEventFilter(this);

    auto* buttons = new QVBoxLayout;
    for (const CommandText& text : commandTexts) {
        auto* button = new QPushButton(text.button, this);
        button->setObjectName(text.name);
        // Room on both sides of the longest text, which sets the column's width.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        if (text.prompt)
            button->setStatusTip(text.prompt);
        m_buttons[text.command] = button;
        if (text.command == ConfigCommand::Close) {
            buttons->addStretch();
            connect(button, &QPushButton::clicked, this, &cConfigMgrLHSView::OnClose);
        } else {
            connect(button, &QPushButton::clicked, this, [this, command = text.command] { run(command); });
        }
        buttons->addWidget(button);
    }
    m_close.emplace(*m_buttons.at(ConfigCommand::Close), [this] {
        if (auto* frame = GetParentFrame())
            frame->closeSheet();
    });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &cConfigMgrLHSView::OnSelchanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item != m_root && item != m_saved)
            run(ConfigCommand::Edit);
    });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &cConfigMgrLHSView::OnRclick);
    connect(m_tree->header(), &QHeaderView::sectionClicked, this, &cConfigMgrLHSView::OnHeaderClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &cConfigMgrLHSView::OnItemChanged);
}

void cConfigMgrLHSView::OnInitialUpdate()
{
    const Busy busy(*this);
    keelson::cPlugInDocument* doc = GetDocument();
    if (!doc || doc->GetCurrentIED().isEmpty()) {
        closeManager();
        return;
    }
    m_link.join();
    // A send left in doubt is read back after the next connect, not while the recorder may still be at it.
    const bool inDoubt = isConnected() && doc->launchMode() == 1 && sendOnStart();
    if (isDestroyed())
        return;
    FillTreeCtrl();
    m_root->setExpanded(true);
    m_saved->setExpanded(true);
    SelectCfgByName(doc->GetCurrentConfigFilename());
    if (isConnected() && !inDoubt)
        checkUnconfirmedSend();
    if (isDestroyed())
        return;
    m_refreshTimer.start(refreshDelay);
}

void cConfigMgrLHSView::OnDestroy()
{
    m_refreshTimer.stop();
    m_closeTimer.stop();
    m_readBackTimer.stop();
    m_link.leave();
}

void cConfigMgrLHSView::OnLinkChanged(bool joined)
{
    UpdateFromRemoteNode();
    UpdateButtons();
    if (joined && isConnected())
        readBackWhenIdle();
}

void cConfigMgrLHSView::OnBusyChanged()
{
    UpdateButtons();
    if (!isBusy() && m_readBackDue)
        m_readBackTimer.start(0);
}

void cConfigMgrLHSView::readBackWhenIdle()
{
    // Not under the hint itself, nor under a command: a send whose link was lost and given back while it waited is
    // kept for the read-back only once it has ended.
    m_readBackDue = true;
    if (!isBusy())
        m_readBackTimer.start(0);
}

void cConfigMgrLHSView::OnClose()
{
    m_close->request();
}

void cConfigMgrLHSView::closeManager()
{
    if (auto* frame = GetParentFrame())
        frame->closeSheet();
}

bool cConfigMgrLHSView::eventFilter(QObject* watched, QEvent* event)
{
    // A name being edited keeps its keys until the edit has ended.
    if (watched == m_tree && event->type() == QEvent::KeyPress && !isEditingInPlace(*m_tree)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2 && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            run(ConfigCommand::Rename);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run(ConfigCommand::Edit);
            return true;
        }
        if (key == Qt::Key_Delete) {
            run(ConfigCommand::Delete);
            return true;
        }
        // Only Enter and Delete are the tree's own; a typed character starts no incremental search. A label being
        // edited has its own editor, which gets its keys.
        if (startsIncrementalSearch(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return cDeviceView::eventFilter(watched, event);
}

void cConfigMgrLHSView::OnSelchanged()
{
    if (m_inSelection || m_filling)
        return;
    m_inSelection = true;
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    QTreeWidgetItem* newest = m_tree->currentItem();
    const bool mixed = std::ranges::any_of(selected, [this](QTreeWidgetItem* item) { return !entryOf(item); });
    if (selected.size() > 1 && mixed && newest) {
        DeselectAllItems();
        newest->setSelected(true);
    }
    m_inSelection = false;
    UpdateButtons();
}

void cConfigMgrLHSView::OnHeaderClicked(int column)
{
    m_list.sort(column);
    showEntries();
}

cConfigMgrLHSView::Selection cConfigMgrLHSView::selection()
{
    Selection chosen;
    QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // The tree's order, not the order of clicking.
    std::ranges::sort(selected, [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return m_tree->indexFromItem(a) < m_tree->indexFromItem(b);
    });
    chosen.count = int(selected.size());
    chosen.first = selected.isEmpty() ? m_root : selected.first();
    chosen.entry = entryOf(chosen.first);
    return chosen;
}

void cConfigMgrLHSView::DisableButtons()
{
    for (const auto& [command, button] : m_buttons)
        button->setEnabled(false);
}

void cConfigMgrLHSView::UpdateButtons()
{
    if (!m_root)
        return;
    DisableButtons();
    if (isBusy())
        return;
    Selection chosen = selection();
    const bool connected = isConnected();
    std::map<ConfigCommand, bool> on;
    using enum ConfigCommand;
    on[Refresh] = on[Close] = true;
    if (chosen.first == m_root) {
        on[Import] = on[New] = true;
    } else if (chosen.first == m_present) {
        on[Edit] = on[Get] = connected;
    } else if (chosen.first == m_saved) {
        on[Import] = on[CopyFrom] = on[New] = true;
    } else if (chosen.entry) {
        if (chosen.single() && m_list.dropIfGone(*chosen.entry)) {
            delete chosen.first;
            showEntries();
            return UpdateButtons();
        }
        // The row and Load follow the file as it is on disk.
        if (chosen.single() && chosen.entry->refresh()) {
            const QScopedValueRollback filling(m_filling, true);
            SetLocalItemStrings(*chosen.first, *chosen.entry);
        }
        on[Edit] = on[Copy] = on[Rename] = on[SaveAs] = chosen.single();
        on[Delete] = on[Import] = on[CopyFrom] = on[New] = true;
        if (connected && chosen.single()) {
            m_loadAllowed = loadAllowed(chosen.entry->settingsVersion(), GetDocument()->GetRequiredSettingsVersion());
            on[Load] = m_loadAllowed;
        }
    }
    for (const auto& [command, enabled] : on)
        m_buttons.at(command)->setEnabled(enabled);
    m_close->enable(!isBusy());
}

void cConfigMgrLHSView::OnRclick(const QPoint& position)
{
    if (isBusy())
        return;
    if (QTreeWidgetItem* item = m_tree->itemAt(position); item && !item->isSelected()) {
        DeselectAllItems();
        m_tree->setCurrentItem(item);
    }
    const Selection chosen = selection();
    const bool entry = chosen.entry != nullptr;
    const bool present = chosen.first == m_present && isConnected();
    using enum ConfigCommand;
    const std::map<ConfigCommand, bool> enabled = {
        {Edit, present || (entry && chosen.single())},
        {Get, present},
        {Load, entry && chosen.single() && m_loadAllowed},
        {Copy, entry && chosen.single()},
        {Rename, entry && chosen.single()},
        {SaveAs, entry && chosen.single()},
        {Delete, entry},
        {CopyFrom, chosen.first == m_saved || entry},
        {Import, chosen.first == m_root || chosen.first == m_saved || entry},
        {New, chosen.first == m_root || chosen.first == m_saved || entry},
        {Refresh, true},
    };
    QMenu menu(this);
    menu.setObjectName("configMenu");
    for (const CommandText& text : commandTexts) {
        if (!text.menu)
            continue;
        QAction* action = menu.addAction(text.menu, this, [this, command = text.command] { run(command); });
        action->setStatusTip(text.prompt);
        action->setEnabled(enabled.at(text.command));
        if (text.separatorAfter)
            menu.addSeparator();
    }
    menu.exec(m_tree->viewport()->mapToGlobal(position));
}

void cConfigMgrLHSView::run(ConfigCommand command)
{
    if (isBusy() || isDestroyed())
        return;
    // A button chosen while a name is being typed works on the file as the name left it.
    const QPointer self(this);
    finishEditInPlace();
    if (!self || isBusy() || isDestroyed() || !m_buttons.at(command)->isEnabled())
        return;
    using enum ConfigCommand;
    switch (command) {
    case Edit:
        return OnConfigmgrEdit();
    case Get:
        return OnConfigmgrGetFromIED();
    case Load:
        return OnConfigmgrLoadToIED();
    case Copy:
        return OnConfigmgrCopy();
    case Delete:
        return OnConfigmgrDelete();
    case Rename:
        return OnConfigmgrRename();
    case Import:
        return OnConfigmgrImport();
    case SaveAs:
        return OnConfigmgrSaveAs();
    case CopyFrom:
        return OnConfigmgrDuplicateIED();
    case New:
        return OnConfigmgrNew();
    case Refresh:
        return OnConfigmgrRefresh();
    case Close:
        return OnClose();
    }
}

} // namespace zek::setkeeper
