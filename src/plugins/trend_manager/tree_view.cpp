#include "plugins/trend_manager/tree_view.h"

#include "plugins/trend_manager/channel_tree.h"
#include "plugins/trend_manager/command_bar.h"
#include "plugins/trend_manager/model/trend_events.h"
#include "plugins/trend_manager/status_view.h"
#include "plugins/trend_manager/trend_commands.h"
#include "plugins/trend_manager/trend_frame.h"
#include "plugins/trend_manager/trend_settings.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <unordered_set>

namespace zek::drifter {

namespace {

constexpr int TrendServiceSince = 4;
constexpr char olderEventFile[] = "TempEvent";

LocalSeconds secondsOf(QDate date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

QDate dateOf(LocalSeconds seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}

QDateEdit* datePicker(const char* name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat("yyyy-MM-dd");
    picker->setAlignment(Qt::AlignRight);
    picker->setKeyboardTracking(false);
    picker->setMinimumDate(QDate(1970, 1, 1));
    return picker;
}

} // namespace

cTrendMgrLHSView::ServiceLoan::ServiceLoan(cTrendMgrLHSView& view) : m_view(view)
{
    if (m_view.m_loans++ == 0 && m_view.m_model) {
        m_service = m_view.m_trend.get();
        m_view.m_model->setService(m_service.get());
    }
}

cTrendMgrLHSView::ServiceLoan::~ServiceLoan()
{
    if (--m_view.m_loans == 0 && m_view.m_model)
        m_view.m_model->setService(m_view.m_trend.get().get());
}

cTrendMgrLHSView::cTrendMgrLHSView()
    : m_tree(new ChannelTree(this)), m_from(datePicker("from", this)), m_to(datePicker("to", this)),
      m_analyze(new QPushButton("Analyze", this))
{
    createControls();
    handleCommands();
}

cTrendMgrLHSView::~cTrendMgrLHSView() = default;

void cTrendMgrLHSView::createControls()
{
    auto* caption = new QLabel("Range of Dates for\nTrends and Events:", this);
    auto* fromLabel = new QLabel("From:", this);
    auto* toLabel = new QLabel("To:", this);
    fromLabel->setBuddy(m_from);
    toLabel->setBuddy(m_to);
    auto* dates = new QGridLayout;
    dates->addWidget(caption, 0, 0, 2, 1, Qt::AlignTop);
    dates->addWidget(fromLabel, 0, 1, Qt::AlignRight);
    dates->addWidget(m_from, 0, 2);
    dates->addWidget(toLabel, 1, 1, Qt::AlignRight);
    dates->addWidget(m_to, 1, 2);
    dates->setColumnStretch(0, 1);

    m_analyze->setObjectName("analyze");
    m_analyze->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(new QLabel("Trended Channels:", this));
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_analyze, 0, Qt::AlignLeft);

    connect(m_from, &QDateEdit::dateChanged, this, &cTrendMgrLHSView::OnDatetimechangeFrom);
    connect(m_to, &QDateEdit::dateChanged, this, &cTrendMgrLHSView::OnDatetimechangeTo);
    connect(m_tree, &ChannelTree::channelsSelected, this, &cTrendMgrLHSView::OnSelchangedTree);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &cTrendMgrLHSView::OnRclickTree);
    connect(m_analyze, &QPushButton::clicked, this, &cTrendMgrLHSView::Analyze);
}

void cTrendMgrLHSView::handleCommands()
{
    const auto idle = [this] { return !isBusy() && !isDestroyed() && m_model; };
    handleIf(
        Command::Transfer, [this] { Transfer(false); }, [=, this] { return idle() && CanTransfer(); });
    handleIf(
        Command::TransferAndDelete, [this] { Transfer(true); }, [=, this] { return idle() && CanTransfer(); });
    // The menus' Graph and Delete want trend files; the command bar's buttons also take current channels and
    // event files, and call the view themselves.
    handleIf(
        Command::Graph, [this] { Graph(); }, [=, this] { return idle() && FilesAreSelected(); });
    handleIf(
        Command::Delete, [this] { Delete(); }, [=, this] { return idle() && FilesAreSelected(); });
    handleIf(
        Command::Refresh, [this] { OnTrendmgrRefresh(); }, idle);
}

void cTrendMgrLHSView::OnInitialUpdate()
{
    const Busy busy(*this);
    const TrendSettings settings = trendSettingsOrDefaults();
    m_fetchEvents = settings.fetchEvents;
    m_todaysTrends = settings.todaysTrends;
    m_analyze->setVisible(canAnalyzeTrends());
    m_model = std::make_unique<TrendModel>(GetDocument()->deviceFolder());
    joinLink();
    {
        const ServiceLoan loan(*this);
        m_model->open();
    }
    if (isDestroyed())
        return;
    showRange();
    m_initialised = true;
    UpdateTreeCtrl();
    UpdateRHS();
    // The events come with the refresh that showing the window brings: fetched here too, a failure to keep them
    // would be told twice.
    m_tree->setFocus();
}

void cTrendMgrLHSView::OnShowWindow(bool show)
{
    if (show && m_initialised)
        CheckTrendStatus();
}

void cTrendMgrLHSView::OnDestroy()
{
    m_trend.leave();
    m_events.leave();
    if (m_model && m_loans == 0)
        m_model->setService(nullptr);
}

// The link.

void cTrendMgrLHSView::joinLink()
{
    m_trend.leave();
    m_events.leave();
    const int version = GetDocument()->GetCommVersion();
    if (version >= TrendServiceSince)
        m_trend.join();
    else
        m_events.join();
    if (m_model && m_loans == 0)
        m_model->setService(m_trend.get().get());
}

void cTrendMgrLHSView::leaveLink()
{
    m_trend.leave();
    m_events.leave();
    // A call that waits keeps its own share of the service.
    if (m_model && m_loans == 0)
        m_model->setService(nullptr);
}

void cTrendMgrLHSView::OnLinkChanged(bool joined)
{
    if (!m_initialised || !isVisible())
        return;
    // A new connection may find another recorder behind the same name.
    if (joined)
        m_model->forgetScannedRange();
    CheckTrendStatus();
}

void cTrendMgrLHSView::OnSettingsSending()
{
    if (m_initialised && isVisible())
        CheckTrendStatus();
}

void cTrendMgrLHSView::OnBusyChanged()
{
    if (isDestroyed())
        return;
    m_from->setEnabled(!isBusy());
    m_to->setEnabled(!isBusy());
    m_analyze->setEnabled(!isBusy());
    if (cTrendMgrFrame* owner = frame())
        owner->updateCommands();
}

bool cTrendMgrLHSView::hasTrendService() const
{
    return m_trend.isConnected();
}

void cTrendMgrLHSView::CheckTrendStatus()
{
    if (!m_model || m_refreshing || isBusy())
        return;
    bool readThrough = false;
    {
        const Busy busy(*this);
        const ServiceLoan loan(*this);
        readThrough = m_model->scanCurrentTrends();
    }
    if (isDestroyed())
        return;
    // A Cancel ends the whole check: the refresh would only keep the user waiting again.
    if (readThrough) {
        RequestRefresh();
    } else {
        UpdateTreeCtrl();
        UpdateRHS();
    }
}

// The range.

LocalSeconds cTrendMgrLHSView::GetFromTime() const
{
    return m_model ? m_model->range().from : 0;
}

LocalSeconds cTrendMgrLHSView::GetToTime() const
{
    return m_model ? m_model->range().to : 0;
}

LocalSeconds cTrendMgrLHSView::GetEventRefreshTime() const
{
    return m_model ? m_model->eventRefreshTime() : 0;
}

std::int16_t cTrendMgrLHSView::GetTrendDays() const
{
    return m_model ? m_model->trendDays() : std::int16_t(-1);
}

void cTrendMgrLHSView::showRange()
{
    const QSignalBlocker fromBlocker(m_from);
    const QSignalBlocker toBlocker(m_to);
    const QDate from = dateOf(m_model->range().from);
    const QDate to = dateOf(m_model->range().to);
    m_to->setDateRange(from, to);
    m_to->setDate(to);
    m_from->setMaximumDate(to);
    m_from->setDate(from);
}

void cTrendMgrLHSView::OnDatetimechangeFrom()
{
    if (!m_model || isBusy())
        return;
    m_model->setFrom(secondsOf(m_from->date()));
    {
        const QSignalBlocker blocker(m_to);
        // Up to the computer's present UTC date, or the recorder's when its clock is ahead: a recorder east of
        // Greenwich starts its day before that date does, and its today stays in reach.
        const QDate today = QDateTime::currentDateTimeUtc().date();
        const QDate recorderToday = QDateTime::fromSecsSinceEpoch(m_model->now(), Qt::UTC).date();
        m_to->setDateRange(m_from->date(), std::max(today, recorderToday));
        if (m_to->date() != QDateTime::fromSecsSinceEpoch(m_model->range().to, Qt::UTC).date())
            m_model->setTo(secondsOf(m_to->date()));
    }
    RequestRefresh();
}

void cTrendMgrLHSView::OnDatetimechangeTo()
{
    if (!m_model || isBusy())
        return;
    m_model->setTo(secondsOf(m_to->date()));
    {
        const QSignalBlocker blocker(m_from);
        m_from->setMaximumDate(m_to->date());
    }
    RequestRefresh();
}

void cTrendMgrLHSView::OnchbTRENDMGREventFetch(bool on)
{
    m_fetchEvents = on;
    if (on && hasTrendService())
        RequestRefresh();
}

void cTrendMgrLHSView::OnchbTRENDMGRTrendToday(bool on)
{
    m_todaysTrends = on;
    if (m_initialised) {
        UpdateTreeCtrl();
        UpdateRHS();
    }
}

// The refresh loop.

void cTrendMgrLHSView::OnTrendmgrRefresh()
{
    if (!m_model)
        return;
    m_model->forgetScannedRange();
    RequestRefresh();
}

void cTrendMgrLHSView::RequestRefresh()
{
    m_refreshPending = true;
    if (!m_model || m_refreshing || (isBusy() && m_initialised))
        return;
    m_refreshing = true;
    {
        const Busy busy(*this);
        const ServiceLoan loan(*this);
        while (m_refreshPending && !isDestroyed()) {
            m_refreshPending = false;
            const bool readThrough = m_model->refresh();
            if (isDestroyed())
                break;
            UpdateTreeCtrl();
            UpdateRHS();
            // A Cancel ends the refresh, with the events that it would fetch and any refresh asked for meanwhile.
            if (!readThrough) {
                m_refreshPending = false;
                break;
            }
            UpdateListBox();
            tellUnconfirmedErasures();
        }
    }
    m_refreshing = false;
}

void cTrendMgrLHSView::afterChange()
{
    if (isDestroyed())
        return;
    UpdateTreeCtrl();
    UpdateRHS();
    if (m_refreshPending)
        RequestRefresh();
}

// What the tree and the right view show.

ChannelSelection cTrendMgrLHSView::selection() const
{
    if (!m_model)
        return {};
    // The tree may still show a channel that a scan has dropped since.
    std::unordered_set<const TrendChannel*> listed;
    for (const auto& channel : m_model->channels())
        listed.insert(channel.get());
    ChannelSelection selected = m_tree->selectedChannels();
    std::erase_if(selected, [&](const TrendChannel* channel) { return !listed.contains(channel); });
    return selected;
}

bool cTrendMgrLHSView::FilesAreSelected() const
{
    return m_model && !m_model->selectedTrendFiles(selection()).empty();
}

bool cTrendMgrLHSView::RemoteFilesAreSelected() const
{
    return m_model && !m_model->selectedRemoteFiles(selection()).empty();
}

bool cTrendMgrLHSView::EventFilesAreSelected() const
{
    return m_model && !m_model->localEventFilesInRange().empty();
}

bool cTrendMgrLHSView::CurrentChannelsAreSelected() const
{
    return m_model && m_todaysTrends && m_model->rangeReachesToday() && !m_model->currentChannels(selection()).empty();
}

void cTrendMgrLHSView::UpdateTreeCtrl()
{
    if (!m_model || isDestroyed())
        return;
    std::vector<const TrendChannel*> shown;
    for (const auto& channel : m_model->channels()) {
        if (m_model->isShown(*channel, m_todaysTrends))
            shown.push_back(channel.get());
    }
    m_tree->showChannels(shown);
}

void cTrendMgrLHSView::OnSelchangedTree()
{
    UpdateRHS();
    if (cTrendMgrFrame* owner = frame())
        owner->updateCommands();
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
}

void cTrendMgrLHSView::UpdateRHS()
{
    if (!m_model || isDestroyed())
        return;
    if (cTrendMgrRHSView* status = frame() ? frame()->statusView() : nullptr)
        status->UpdateFileCounts(m_model->counts(selection()), m_model->notRead());
}

void cTrendMgrLHSView::UpdateListBox()
{
    if (!m_model || isDestroyed())
        return;
    QStringList lines;
    const int version = GetDocument()->GetCommVersion();
    if (version < TrendServiceSince && m_events.isConnected()) {
        const auto listed = olderRecordersEvents();
        if (!listed)
            return;
        lines = *listed;
    } else {
        if (version >= TrendServiceSince && m_fetchEvents && hasTrendService()) {
            const ServiceLoan loan(*this);
            const bool readThrough = m_model->transferEventFiles();
            if (isDestroyed())
                return;
            if (!readThrough)
                UpdateRHS();
        }
        lines = m_model->eventLines();
    }
    if (cTrendMgrRHSView* status = frame() ? frame()->statusView() : nullptr)
        status->UpdateListBox(lines);
}

std::optional<QStringList> cTrendMgrLHSView::olderRecordersEvents()
{
    const std::shared_ptr<linkwell::cIEDevent> service = m_events.get();
    const QString path = QDir(m_model->deviceFolder()).filePath(olderEventFile);
    QFile::remove(path);
    int count = 0;
    if (!service || service->GetEventList(path, count) != linkwell::result::Ok)
        return std::nullopt;
    return readEventListFile(path);
}

void cTrendMgrLHSView::OnRclickTree(const QPoint& position)
{
    if (isBusy() || isDestroyed())
        return;
    if (QTreeWidgetItem* item = m_tree->itemAt(position); item && !item->isSelected() && ChannelTree::channelOf(item))
        m_tree->setCurrentItem(item);
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    CommandRouter* router = CommandRouter::of(this);
    if (!router)
        return;
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    router->populate(menu, {Graph, Transfer, TransferAndDelete, Delete, separator, Export});
    menu->popup(m_tree->viewport()->mapToGlobal(position));
}

cTrendMgrFrame* cTrendMgrLHSView::frame() const
{
    return static_cast<cTrendMgrFrame*>(GetParentFrame());
}

} // namespace zek::drifter
