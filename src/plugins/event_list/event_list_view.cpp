#include "plugins/event_list/event_list_view.h"

#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "device_comms/services/ied_event.h"
#include "platform/core/prompts.h"
#include "platform/ui/printing.h"
#include "plugins/event_list/event_commands.h"
#include "plugins/event_list/event_lines.h"
#include "plugins/event_list/event_list_print.h"
#include "plugins/event_list/fetch_events.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QVBoxLayout>

namespace zek::annalist {

namespace {

/// The events shown when an erase went unanswered.
struct UnconfirmedErase {
    QStringList events;
    /// The user cancelled the wait for it, and the link stayed.
    bool cancelled = false;
};

} // namespace

namespace {

constexpr char documentName[] = "Event List";
/// Where a context menu opened from the keyboard appears, from the view's top-left corner.
constexpr QPoint keyboardMenuOffset{5, 5};

QFont listFont()
{
    QFont font("Courier New", 9);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

cEventListView::cEventListView() : m_heading(new QLabel(this)), m_lines(new EventLines(this))
{
    setFont(listFont());
    m_heading->setObjectName("heading");
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    m_lines->setObjectName("events");
    m_lines->setModel(&m_model);
    connect(&m_model, &EventListModel::headingChanged, m_heading, &QLabel::setText);
    connect(m_lines, &EventLines::copyRequested, this, [this] { runCommand(Command::Copy); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(m_heading);
    layout->addWidget(m_lines, 1);
    handleCommands();
}

cEventListView::~cEventListView() = default;

void cEventListView::handleCommands()
{
    const auto hasLines = [this] { return !isBusy() && !m_model.isEmpty(); };
    handleIf(
        Command::Refresh, [this] { EventListRefresh(); }, [this] { return !isBusy(); });
    handleIf(
        Command::Erase, [this] { EventListErase(); }, hasLines);
    handleIf(
        Command::Copy, [this] { EventListCopy(); }, hasLines);
    handleIf(
        Command::Print, [this] { EventListPrint(PrintMode::Dialog); }, hasLines);
    handleIf(
        Command::PrintDirect, [this] { EventListPrint(PrintMode::Direct); }, hasLines);
    handleIf(
        Command::PrintPreview, [this] { EventListPrint(PrintMode::Preview); }, hasLines);
}

void cEventListView::OnInitialUpdate()
{
    joinLink();
    EventListRefresh();
}

void cEventListView::joinLink()
{
    m_link.join();
}

void cEventListView::leaveLink()
{
    m_link.leave();
}

void cEventListView::OnDestroy()
{
    // A fetch that is still waiting holds its own share of the link.
    leaveLink();
}

void cEventListView::EventListRefresh()
{
    if (isBusy() || isDestroyed())
        return;
    const Busy busy(*this);
    refresh();
}

bool cEventListView::refresh()
{
    const std::shared_ptr<linkwell::cIEDevent> service = m_link.get();
    if (!service)
        return false;
    std::optional<FetchedEvents> fetched;
    {
        // A recorder that is slow to list its events keeps the user waiting: the window counts it, and Cancel ends it.
        linkwell::cAnswerWait wait(window(), "Event List", "Getting the event list from the IED",
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        fetched = fetchEvents(*service, GetDocument()->deviceFolder());
    }
    if (!fetched || isDestroyed())
        return false;
    m_eventCount = fetched->count;
    m_model.show(std::move(fetched->file), QDateTime::currentDateTime());
    m_lines->scrollToTop();
    tellUnconfirmedErase();
    return true;
}

void cEventListView::tellUnconfirmedErase()
{
    const std::optional<UnconfirmedErase> erase =
        linkwell::UnconfirmedChanges<UnconfirmedErase>::take(GetDocument()->GetcIEDDef());
    if (!erase)
        return;
    // Events that came in since are no sign either way; those of the erased list are.
    const QStringList& now = m_model.events();
    const auto found = linkwell::readBack(erase->events, [&now](const QString& event) { return now.contains(event); });
    if (found.carriedOut())
        prompts::show(
            {.text = linkwell::unconfirmedOutcome("erase", linkwell::Outcome::CarriedOut,
                                                  "the IED no longer holds the erased events.", erase->cancelled),
             .icon = prompts::Icon::Information});
    else
        prompts::warn(linkwell::unconfirmedOutcome("erase", linkwell::outcomeOf(found),
                                                   QString("the IED still holds %1 of the %2 events that were to be "
                                                           "erased.")
                                                       .arg(found.held.size())
                                                       .arg(found.asked()),
                                                   erase->cancelled));
}

void cEventListView::EventListErase()
{
    if (isBusy() || isDestroyed())
        return;
    const Busy busy(*this);
    if (prompts::show({.text = "Are you sure you want to erase ALL events?",
                       .icon = prompts::Icon::Question,
                       .buttons = prompts::Buttons::YesNo,
                       .defaultAnswer = prompts::Answer::No}) != prompts::Answer::Yes ||
        isDestroyed())
        return;
    // Events recorded since the last fetch would go unseen: the list is fetched into the event file first, and
    // nothing is erased unless that worked. The list then stays shown as what was erased.
    const std::shared_ptr<linkwell::cIEDevent> service = m_link.get();
    if (!service || !refresh()) {
        if (!isDestroyed())
            prompts::error("The event list could not be fetched from the IED, so no events were erased.");
        return;
    }
    // Nothing was there to erase; an erase now could only take events that arrived since, unseen.
    if (m_model.isEmpty()) {
        prompts::show({.text = "The IED holds no events: nothing was erased.", .icon = prompts::Icon::Information});
        return;
    }
    // The list file holds what the recorder holds, and the next fetch replaces it: the erased list is kept apart.
    QString keptPath;
    if (const Status kept = keepErasedEvents(GetDocument()->deviceFolder(), QDateTime::currentDateTime(), &keptPath);
        !kept) {
        if (!isDestroyed())
            prompts::error("The event list could not be kept on disk, so no events were erased.\n" + kept.error);
        return;
    }
    const linkwell::UnansweredWatch watch;
    linkwell::Result erased = linkwell::result::Ok;
    bool cancelled = false;
    {
        // A recorder that is slow to confirm keeps the user waiting: the window counts it, and its Cancel ends it.
        linkwell::cAnswerWait wait(window(), "Please Wait", "Erasing events from IED",
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        erased = service->DeleteAllEvents();
        cancelled = erased != linkwell::result::Ok && wait.isCancelled();
        wait.end();
    }
    if (isDestroyed())
        return;
    // The path on a line of its own, where it does not break.
    const QString keptIn = "\n\nThe list shown is kept in:\n" + keptPath;
    if (erased == linkwell::result::Ok)
        prompts::show({.text = "The events were erased from the IED." + keptIn, .icon = prompts::Icon::Information});
    else if (watch.seen() || cancelled) {
        // Read back by the next fetch: Refresh once the link serves, or the next connect.
        linkwell::UnconfirmedChanges<UnconfirmedErase>::keep(GetDocument()->GetcIEDDef(),
                                                             {m_model.events(), cancelled});
        prompts::warn(QString(cancelled ? "The wait for the IED to confirm the erase was cancelled"
                                        : "The IED stopped answering before it confirmed the erase") +
                      ": it may or may not have erased its events. The list says which once it is fetched again." +
                      keptIn);
    } else
        prompts::error("The IED did not erase its events." + keptIn);
}

void cEventListView::EventListPrint(PrintMode mode)
{
    if (m_model.isEmpty() || isBusy())
        return;
    const Busy busy(*this);
    const QStringList rows = m_lines->shownRows();
    const QString recorder = GetDocument()->GetCurrentIED();
    const QDateTime fetched = m_model.fetchTime();
    // Laid out anew for each printer, whose pages may differ; told here, since a print may come from the preview.
    const auto print = [&](QPrinter& printer) {
        if (!cEventListPrint(this, printer, rows, recorder, fetched).print(printer))
            prompts::error("The event list could not be printed.");
    };
    if (mode == PrintMode::Preview) {
        printing::showPreview(window(), documentName, print);
        return;
    }
    const std::unique_ptr<QPrinter> printer = mode == PrintMode::Direct
                                                  ? printing::defaultPrinter(documentName)
                                                  : printing::choosePrinter(window(), documentName, 1);
    if (!printer && mode == PrintMode::Direct)
        prompts::warn("There is no default printer.");
    if (printer)
        print(*printer);
}

void cEventListView::EventListCopy()
{
    if (m_model.isEmpty())
        return;
    const QString text = m_model.copyText();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->text() != text)
        prompts::warn("Unable to change clipboard contents");
}

void cEventListView::EnableControls(bool on)
{
    m_lines->setEnabled(on);
}

void cEventListView::contextMenuEvent(QContextMenuEvent* event)
{
    CommandRouter* router = CommandRouter::of(this);
    if (!router || isDestroyed())
        return;
    struct Item {
        Command command;
        const char* text;
    };
    static constexpr Item items[] = {
        {Command::Copy, "Copy"}, {Command::Refresh, "Refresh"}, {Command::Erase, "Erase ALL"}};
    auto* menu = new QMenu(this);
    menu->setObjectName("eventMenu");
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    for (const Item& item : items) {
        QAction* action = menu->addAction(item.text, this, [router, command = item.command] { router->run(command); });
        action->setEnabled(router->state(item.command).enabled);
        if (item.command == Command::Copy)
            action->setShortcut(QKeySequence::Copy);
    }
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    menu->popup(fromKeyboard ? mapToGlobal(keyboardMenuOffset) : event->globalPos());
}

void cEventListView::OnBusyChanged()
{
    setCursor(isBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
}

} // namespace zek::annalist
