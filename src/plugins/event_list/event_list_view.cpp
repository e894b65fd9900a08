#include "plugins/event_list/event_list_view.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "platform/core/prompts.h"
#include "platform/ui/printing.h"
#include "plugins/event_list/event_commands.h"
#include "plugins/event_list/event_lines.h"
#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_print.h"
#include "plugins/event_list/event_source.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QVBoxLayout>

namespace zek::annalist {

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

cEventListView::Operation::Operation(cEventListView& view) : m_view(view)
{
    if (m_view.m_operationDepth++ == 0)
        m_view.busyChanged();
}

cEventListView::Operation::~Operation()
{
    if (--m_view.m_operationDepth == 0)
        m_view.busyChanged();
}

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
    const keelson::cBridgedeckDocBase* document = GetDocument();
    m_source = std::make_unique<EventSource>(document->GetCurrentIED(), document->deviceFolder());
    m_source->join();
    EventListRefresh();
}

void cEventListView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() == keelson::HintConnected && m_source)
        m_source->join();
    else if (hint.id() == keelson::HintDisconnected && m_source)
        m_source->leave();
    else
        return;
    EnableControls(hint.id() == keelson::HintConnected);
}

void cEventListView::OnDestroy()
{
    // A fetch that is still waiting holds its own share of the link.
    if (m_source)
        m_source->leave();
}

void cEventListView::EventListRefresh()
{
    if (isBusy() || isDestroyed() || !m_source)
        return;
    const Operation operation(*this);
    refresh();
}

void cEventListView::refresh()
{
    std::optional<FetchedEvents> fetched = m_source->fetch();
    if (!fetched || isDestroyed())
        return;
    m_eventCount = fetched->count;
    m_model.show(std::move(fetched->file), QDateTime::currentDateTime());
    m_lines->scrollToTop();
}

void cEventListView::EventListErase()
{
    if (isBusy() || isDestroyed() || !m_source || !prompts::confirm("Are you sure you want to erase ALL events?"))
        return;
    // The question waited in the event loop.
    if (isBusy() || isDestroyed())
        return;
    const Operation operation(*this);
    m_source->eraseAll();
    if (!isDestroyed())
        refresh();
}

void cEventListView::EventListPrint(PrintMode mode)
{
    if (m_model.isEmpty() || isBusy())
        return;
    cEventListPrint report(this, m_lines->shownRows(), GetDocument()->GetCurrentIED(), m_model.fetchTime());
    if (mode == PrintMode::Preview) {
        printing::showPreview(window(), documentName, [&report](QPrinter& printer) { report.print(printer); });
        return;
    }
    const std::unique_ptr<QPrinter> printer = mode == PrintMode::Direct
                                                  ? printing::defaultPrinter(documentName)
                                                  : printing::choosePrinter(window(), documentName, 1);
    if (!printer && mode == PrintMode::Direct)
        prompts::warn("There is no default printer.");
    if (printer && !report.print(*printer))
        prompts::error("The event list could not be printed.");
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
    if (cEventListFrame* parent = frame())
        parent->EnableCommandBar(on);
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

void cEventListView::busyChanged()
{
    if (isDestroyed())
        return;
    setCursor(isBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
    if (CommandRouter* router = CommandRouter::of(this))
        router->scheduleUpdate();
    // Last, because a close that was put off happens now.
    if (cEventListFrame* parent = frame())
        parent->NotifyViewComplete(this, !isBusy());
}

cEventListFrame* cEventListView::frame() const
{
    return qobject_cast<cEventListFrame*>(GetParentFrame());
}

} // namespace zek::annalist
