#include "plugins/trend_manager/command_bar.h"

#include "platform/ui/commands.h"
#include "plugins/trend_manager/status_view.h"
#include "plugins/trend_manager/tree_view.h"
#include "plugins/trend_manager/trend_frame.h"
#include "plugins/trend_manager/trend_settings.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace zek::drifter {

cTrendMgrCommView::cTrendMgrCommView()
    : m_closeButton(new QPushButton("Close")), m_close(*m_closeButton, [this] { frame()->CloseView(this); })
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(addButton(Command::Transfer, "get", "Ge&t"));
    layout->addWidget(addButton(Command::TransferAndDelete, "getAndDelete", "Get/&Delete"));
    layout->addWidget(addButton(Command::Graph, "graph", "&Graph"));
    layout->addWidget(addButton(Command::Delete, "delete", "Delete"));
    layout->addSpacing(12);
    layout->addWidget(addSwitch(Command::FetchEvents, "fetchEvents", "Get Events"));
    layout->addWidget(addSwitch(Command::TodaysTrends, "todaysTrends", "Today's Trends"));
    layout->addSpacing(12);
    layout->addWidget(addButton(Command::PrintEvents, "printEvents", "&Print Events"));
    layout->addStretch();
    m_closeButton->setObjectName("close");
    connect(m_closeButton, &QPushButton::clicked, this, &cTrendMgrCommView::OnClose);
    layout->addWidget(m_closeButton);
    m_buttons.at(Command::FetchEvents)->setChecked(true);

    handleToggle(
        Command::FetchEvents, [this] { toggle(Command::FetchEvents); }, [this] { return fetchEvents(); },
        [this] { return m_buttons.at(Command::FetchEvents)->isEnabled(); });
    handleToggle(
        Command::TodaysTrends, [this] { toggle(Command::TodaysTrends); }, [this] { return todaysTrends(); },
        [this] { return m_buttons.at(Command::TodaysTrends)->isEnabled(); });
    EnableCommands(false);
}

QPushButton* cTrendMgrCommView::addButton(Command command, const char* name, const char* text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, command] {
        // Graph and Delete are wider here than in the menus: current channels and event files count too.
        cTrendMgrLHSView* view = frame() ? frame()->treeView() : nullptr;
        if (!view || (command != Command::Graph && command != Command::Delete)) {
            if (CommandRouter* router = CommandRouter::of(this))
                router->run(command);
            return;
        }
        const QPointer self(this);
        command == Command::Graph ? view->Graph() : view->Delete();
        // The menus follow the change, as after a command that the router ran.
        if (CommandRouter* router = self ? CommandRouter::of(this) : nullptr)
            router->scheduleUpdate();
    });
    return m_buttons[command] = button;
}

QPushButton* cTrendMgrCommView::addSwitch(Command command, const char* name, const char* text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, command](bool checked) {
        // The click has turned it already; the switch passes on its new state.
        if (cTrendMgrLHSView* view = frame()->treeView()) {
            if (command == Command::FetchEvents)
                view->OnchbTRENDMGREventFetch(checked);
            else
                view->OnchbTRENDMGRTrendToday(checked);
        }
        EnableCommands(frame()->allViewsComplete());
    });
    return m_buttons[command] = button;
}

void cTrendMgrCommView::toggle(Command command)
{
    // The menu's item turns the switch as a click would.
    m_buttons.at(command)->click();
}

void cTrendMgrCommView::OnInitialUpdate()
{
    const TrendSettings settings = trendSettingsOrDefaults();
    m_buttons.at(Command::FetchEvents)->setChecked(settings.fetchEvents);
    m_buttons.at(Command::TodaysTrends)->setChecked(settings.todaysTrends);
    m_initialised = true;
}

void cTrendMgrCommView::OnDestroy()
{
    if (m_initialised)
        saveTrendSettings({fetchEvents(), todaysTrends()});
}

void cTrendMgrCommView::OnClose()
{
    m_close.request();
}

bool cTrendMgrCommView::fetchEvents() const
{
    return m_buttons.at(Command::FetchEvents)->isChecked();
}

bool cTrendMgrCommView::todaysTrends() const
{
    return m_buttons.at(Command::TodaysTrends)->isChecked();
}

void cTrendMgrCommView::SetFetchEventCheck(bool on)
{
    m_buttons.at(Command::FetchEvents)->setChecked(on);
}

void cTrendMgrCommView::EnableCommands(bool enable)
{
    if (isDestroyed())
        return;
    const cTrendMgrLHSView* view = enable && frame() ? frame()->treeView() : nullptr;
    const cTrendMgrRHSView* status = enable && frame() ? frame()->statusView() : nullptr;
    const bool remote = view && view->CanTransfer();
    const bool graph = view && (view->FilesAreSelected() || view->CurrentChannelsAreSelected());
    m_buttons.at(Command::Transfer)->setEnabled(remote);
    m_buttons.at(Command::TransferAndDelete)->setEnabled(remote);
    m_buttons.at(Command::Graph)->setEnabled(graph);
    m_buttons.at(Command::Delete)->setEnabled(graph || (view && view->EventFilesAreSelected()));
    m_buttons.at(Command::FetchEvents)->setEnabled(enable);
    m_buttons.at(Command::TodaysTrends)->setEnabled(enable);
    m_buttons.at(Command::PrintEvents)->setEnabled(enable && (!status || status->GetEventCount() > 0));
    // Last, since enabling Close carries out a close that was asked meanwhile.
    m_close.enable(enable);
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
}

cTrendMgrFrame* cTrendMgrCommView::frame() const
{
    return static_cast<cTrendMgrFrame*>(GetParentFrame());
}

} // namespace zek::drifter
