#include "plugins/record_manager/tree_view.h"

#include "device_comms/services/ied_record.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/tree_wiring.h"
#include "plugins/record_manager/auto_print.h"
#include "plugins/record_manager/command_bar.h"
#include "plugins/record_manager/device_failure.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/remote_listing.h"
#include "plugins/record_manager/view_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

namespace zek::stackroom {

namespace {

QCheckBox* checkBox(const char* name, const char* text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

/// Gives the last widget, which is `previous` when the layout holds none.
QWidget* tabInLayoutOrder(const QLayout& layout, QWidget* previous = nullptr)
{
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (item->layout())
            previous = tabInLayoutOrder(*item->layout(), previous);
        else if (QWidget* before = std::exchange(previous, item->widget()))
            QWidget::setTabOrder(before, item->widget());
    }
    return previous;
}

} // namespace

cRcdMgrLHSView::cRcdMgrLHSView()
    : m_tree(new RecordTree(this)), m_filter(new QComboBox(this)),
      m_fetchSummaries(checkBox("fetchSummaries", "Get Remote Summaries", this)),
      m_fetchEvents(checkBox("fetchEvents", "Get Remote Events", this)),
      m_autopoll(checkBox("autopoll", "Autopoll", this)), m_autoprint(checkBox("autoprint", "Autoprint", this))
{
    createControls();
    const ViewSettings settings = LoadViewSettings();
    m_filter->setCurrentIndex(settings.filterIndex);
    m_fetchSummaries->setChecked(settings.fetchSummaries);
    m_fetchEvents->setChecked(settings.fetchEvents);
    connectControls();
    handleCommands();
}

void cRcdMgrLHSView::createControls()
{
    m_filter->setObjectName("filter");
    for (const RecordFilter& filter : recordFilters)
        m_filter->addItem(filter.text);
    m_autopoll->setEnabled(false);
    m_autoprint->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(createButton(Command::Refresh, "refresh", "Refres&h", "record-refresh"));

    auto* mainButtons = new QHBoxLayout;
    for (QPushButton* button :
         {createButton(Command::Graph, "graph", "&Graph", "record-graph"),
          createButton(Command::Transfer, "get", "Ge&t from IED", "record-get"),
          createButton(Command::TransferAndDelete, "getAndDelete", "Get and &Delete\nfrom IED", "record-get-delete")}) {
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        mainButtons->addWidget(button);
    }
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(createButton(Command::SaveAs, "saveAs", "Save &As", "record-save"));
    fileButtons->addWidget(createButton(Command::Export, "export", "&Export", "record-export"));
    fileButtons->addWidget(createButton(Command::Rename, "rename", "&Rename", "record-rename"));
    fileButtons->addWidget(createButton(Command::Delete, "delete", "Delete", "record-delete"));
    QPushButton* analyze = createButton(Command::Analyze, "analyze", "A&nalyze", "record-analyze");
    analyze->setVisible(canAnalyzeRecords());

    auto* options = new QGridLayout;
    options->addWidget(m_fetchSummaries, 0, 0);
    options->addWidget(m_fetchEvents, 1, 0);
    options->addWidget(m_autopoll, 0, 1);
    options->addWidget(m_autoprint, 1, 1);
    options->addWidget(analyze, 0, 2, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tree, 1);
    layout->addLayout(mainButtons);
    layout->addLayout(fileButtons);
    layout->addLayout(options);
    tabInLayoutOrder(*layout);
}

QPushButton* cRcdMgrLHSView::createButton(CommandId command, const char* name, const char* text, const char* icon)
{
    return m_buttons[command] = commandButton(*this, this, command, name, text, icon);
}

void cRcdMgrLHSView::connectControls()
{
    m_selectionTimer.callOnTimeout(this, &cRcdMgrLHSView::OnSelchangedRcdmgrTree);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.callOnTimeout(this, &cRcdMgrLHSView::OnTimer);
    connectRecordTree(
        *m_tree, m_selectionTimer, this,
        {.isBusy = [this] { return isBusy(); },
         .rename = [this](cRcdMgrFile& entry, const QString& text) { OnEndlabeleditRcdmgrTree(entry, text); },
         .open = [this] { OnDblclkRcdmgrTree(); },
         .showMenu = [this](const QPoint& position) { OnRclickRcdmgrTree(position); }});

    connect(m_filter, &QComboBox::currentIndexChanged, this, &cRcdMgrLHSView::OnRcdmgrRefresh);
    connect(m_fetchSummaries, &QCheckBox::clicked, this, &cRcdMgrLHSView::onFetchOptionClicked);
    connect(m_fetchEvents, &QCheckBox::clicked, this, &cRcdMgrLHSView::onFetchOptionClicked);
    connect(m_autopoll, &QCheckBox::clicked, this, &cRcdMgrLHSView::OncbAutopoll);
    connect(m_autoprint, &QCheckBox::clicked, this, [this](bool checked) {
        switchAutoprint(checked);
        UpdateButtons();
    });
}

void cRcdMgrLHSView::OnInitialUpdate()
{
    const Busy busy(*this);
    m_pollPeriod = autopollPeriod();
    if (!isConnected())
        joinLink();
    FillTreeCtrl();
    m_tree->setFocus();
}

void cRcdMgrLHSView::OnLinkChanged(bool)
{
    UpdateButtons();
}

void cRcdMgrLHSView::OnDestroy()
{
    m_pollTimer.stop();
    m_selectionTimer.stop();
    SaveViewSettings({m_filter->currentIndex(), m_fetchSummaries->isChecked(), m_fetchEvents->isChecked()});
    switchAutoprint(false);
    m_link.leave();
}

void cRcdMgrLHSView::UpdateButtons()
{
    if (isDestroyed())
        return;
    m_can = {};
    if (const Entries selected = isBusy() ? Entries() : m_tree->selectedRecords(); !selected.empty()) {
        const bool isRemote = selected.front()->isRemote();
        m_can.transfer = std::ranges::none_of(selected, &cRcdMgrFile::localTwin);
        m_can.graph = (!isRemote || selected.size() == 1) && !m_autoprint->isChecked();
        m_can.oneLocal = !isRemote && selected.size() == 1;
        m_can.remove = true;
    }
    for (const auto& [command, button] : m_buttons)
        button->setEnabled(!isBusy() && commandState(command)->enabled);
    m_filter->setEnabled(!isBusy());
    frame().setCursor(isBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
    if (cRcdMgrCommView* bar = frame().commandBar())
        bar->updateTriggers();
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
    if (!isBusy())
        UpdateAuto();
}

void cRcdMgrLHSView::UpdateAuto()
{
    m_autopoll->setEnabled(isConnected());
    if (!isConnected() && m_autopoll->isChecked()) {
        m_autopoll->setChecked(false);
        OncbAutopoll();
    }
}

void cRcdMgrLHSView::OncbAutopoll()
{
    const bool polls = m_autopoll->isChecked();
    m_autoprint->setChecked(false);
    m_autoprint->setEnabled(polls);
    if (polls)
        m_pollTimer.start(scaled(m_pollPeriod));
    else
        m_pollTimer.stop();
    switchAutoprint(false);
    UpdateButtons();
    // Polling lists more than a short filter shows: the list, and the count beside it, follow the switch at once.
    if (isConnected() && recordFilters.at(std::size_t(m_filter->currentIndex())).count)
        OnRcdmgrRefresh();
}

void cRcdMgrLHSView::switchAutoprint(bool on)
{
    if (on || std::exchange(m_switchedAutoprintOn, false))
        SetAutoprintFlag(on);
    m_switchedAutoprintOn = on;
}

void cRcdMgrLHSView::OnSelchangedRcdmgrTree()
{
    if (isBusy() || isDestroyed())
        return;
    m_tree->narrowSelection();
    m_selectionTimer.stop();
    m_openAfterSummary = false;
    {
        const Busy busy(*this);
        UpdateRHS();
    }
    if (*std::exchange(m_openAfterSummary, std::nullopt))
        runCommand(Command::Graph);
}

void cRcdMgrLHSView::OnDblclkRcdmgrTree()
{
    // The first click of a double click starts a fetch that a slow link may not have finished.
    if (m_openAfterSummary) {
        m_openAfterSummary = true;
        return;
    }
    if (m_selectionTimer.isActive())
        OnSelchangedRcdmgrTree();
    runCommand(Command::Graph);
}

void cRcdMgrLHSView::OnRclickRcdmgrTree(const QPoint& position)
{
    if (m_selectionTimer.isActive())
        OnSelchangedRcdmgrTree();
    if (isDestroyed())
        return;
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    CommandRouter::of(this)->populate(menu, {Graph, Transfer, TransferAndDelete, separator, Delete, Rename, separator,
                                             Refresh, separator, Import, Export});
    menu->popup(m_tree->viewport()->mapToGlobal(position));
}

void cRcdMgrLHSView::OnEndlabeleditRcdmgrTree(cRcdMgrFile& entry, const QString& text)
{
    const Busy busy(*this);
    if (renameLocalRecord(*m_tree, entry, text, device()))
        UpdateRHS();
}

void cRcdMgrLHSView::onFetchOptionClicked(bool checked)
{
    if (!checked || m_tree->selectedItems().size() == 1)
        OnSelchangedRcdmgrTree();
}

cRcdMgrFrame& cRcdMgrLHSView::frame() const
{
    return *static_cast<cRcdMgrFrame*>(GetParentFrame());
}

keelson::cIEDDef cRcdMgrLHSView::device()
{
    return GetDocument()->GetcIEDDef();
}

bool cRcdMgrLHSView::isCooperative()
{
    return device().generation == keelson::CooperativeGroup;
}

bool cRcdMgrLHSView::isConnected() const
{
    return m_link.isConnected();
}

void cRcdMgrLHSView::joinLink()
{
    m_link.join();
}

void cRcdMgrLHSView::leaveLink()
{
    m_link.leave();
}

bool cRcdMgrLHSView::IsDisconnected()
{
    if (isConnected())
        return false;
    const Busy busy(*this);
    m_tree->removeAll();
    clearRHS();
    FillTreeCtrl();
    return true;
}

void cRcdMgrLHSView::FillTreeCtrl()
{
    if (isDestroyed())
        return;
    const Busy busy(*this);
    const keelson::cIEDDef definition = device();
    // The filter's count, or every record. Polling must see more than a short filter shows, or the older ones would
    // never be fetched; every local file is listed while it runs.
    const std::optional<int> filterCount = recordFilters.at(std::size_t(m_filter->currentIndex())).count;
    const bool polling = m_autopoll->isChecked();
    const std::optional<int> count = polling && filterCount ? std::optional(longestPolledListing) : filterCount;
    const std::optional<int> localCount = polling ? std::nullopt : filterCount;

    m_tree->beginListing(definition.name);
    std::optional<RemoteListing> listing;
    if (const auto service = m_link.get(); isConnected()) {
        if (m_unitPrefix.isEmpty())
            m_unitPrefix = readUnitPrefix(definition.name);
        listing = listRemoteRecords(*m_tree, *service, count, m_unitPrefix);
    } else {
        m_tree->showMessage("Not connected to IED");
    }
    listLocalFiles(*m_tree, newestRecordFiles(definition, localCount));
    m_tree->endListing();
    StorageInfo storage = listing ? listing->storage : StorageInfo();
    // Polling's own limit cuts a longer list: the count beside it says so.
    if (listing && count == longestPolledListing && listing->answered && !listing->reachedEnd &&
        listing->listed >= longestPolledListing && storage.recordCount > listing->listed)
        storage.newestListed = listing->listed;
    showStorage(storage);
    // Over the list as it now stands.
    if (listing)
        tellUnconfirmedDelete(*listing);
}

void cRcdMgrLHSView::tellUnconfirmedDelete(const RemoteListing& listing)
{
    std::optional<UnconfirmedDelete> deleted = linkwell::UnconfirmedChanges<UnconfirmedDelete>::take(device());
    if (!deleted)
        return;
    // Records older than a short listing reached are neither here nor gone: they wait for a listing that covers them.
    UnconfirmedDelete waiting{{}, deleted->cancelled};
    std::erase_if(deleted->keys, [&](const cRcdTime& key) {
        const bool unknown = !listing.covers(key);
        if (unknown)
            waiting.keys.push_back(key);
        return unknown;
    });
    if (!waiting.keys.empty())
        linkwell::UnconfirmedChanges<UnconfirmedDelete>::keep(device(), std::move(waiting));
    if (deleted->keys.empty())
        return;
    const auto& entries = m_tree->list().entries();
    const auto found = linkwell::readBack(deleted->keys, [&entries](const cRcdTime& key) {
        return std::ranges::any_of(entries, [&key](const cRcdMgrFile* entry) {
            return entry->isRemote() && entry->listed && cRcdTime::Compare(key, entry->GetKey()) == 0;
        });
    });
    if (found.carriedOut())
        showConfirmed(linkwell::unconfirmedOutcome(
            "delete", linkwell::Outcome::CarriedOut,
            QString("the IED no longer holds the %1 record(s).").arg(found.asked()), deleted->cancelled));
    else
        showUnconfirmed(
            linkwell::unconfirmedOutcome("delete", linkwell::outcomeOf(found),
                                         QString("the IED still holds %1 of the %2 record(s), shown in the list.")
                                             .arg(found.held.size())
                                             .arg(found.asked()),
                                         deleted->cancelled));
}

void cRcdMgrLHSView::UpdateStorageParms()
{
    const auto service = m_link.get();
    showStorage(isConnected() ? readStorageInfo(*service) : StorageInfo());
}

void cRcdMgrLHSView::showStorage(const StorageInfo& storage)
{
    if (cRcdMgrCommView* bar = frame().commandBar())
        bar->SetStorageInfo(storage);
}

} // namespace zek::stackroom
