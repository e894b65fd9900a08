#include "plugins/trend_manager/status_view.h"

#include "console_framework/ui/controls/label.h"
#include "platform/core/prompts.h"
#include "platform/ui/commands.h"
#include "platform/ui/printing.h"
#include "plugins/trend_manager/event_print.h"
#include "plugins/trend_manager/model/trend_events.h"
#include "plugins/trend_manager/model/trend_model.h"
#include "plugins/trend_manager/tree_view.h"
#include "plugins/trend_manager/trend_commands.h"
#include "plugins/trend_manager/trend_frame.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QVBoxLayout>

namespace zek::drifter {

namespace {

constexpr char documentName[] = "Trend Events";
constexpr auto CopyCaption = "Trend Event Copy";
constexpr QPoint keyboardMenuOffset{5, 5};
/// Beside what a scan of the recorder that the user cancelled would have read anew.
constexpr auto notReadText = "<Not read: the wait for the IED was cancelled>";

QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new keelson::CLabel(parent);
    label->SetFontBold(true).setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString bytes(qint64 count)
{
    return QString::number(std::uint32_t(count)) + " bytes";
}

} // namespace

cTrendMgrRHSView::cTrendMgrRHSView()
    : m_local(valueLabel("localBytes", this)), m_remote(valueLabel("remoteBytes", this)),
      m_transfer(valueLabel("transferBytes", this)), m_status(valueLabel("trendStatus", this)),
      m_daysCaption(new QLabel("Trend Days:", this)), m_days(valueLabel("trendDays", this)),
      m_text(new QPlainTextEdit(this))
{
    m_text->setObjectName("events");
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    // The form's own face, and the system's fixed-pitch font at its own size and normal weight for the events.
    QFont form("Arial", 8);
    form.setStyleHint(QFont::SansSerif);
    setFont(form);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setWeight(QFont::Normal);
    m_text->setFont(fixed);

    auto* events = new QGroupBox("Events", this);
    auto* eventLayout = new QVBoxLayout(events);
    eventLayout->addWidget(m_text);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createSummary());
    layout->addWidget(events, 1);

    const auto hasEvents = [this] { return !isBusy() && GetEventCount() > 0; };
    handleIf(
        Command::PrintEvents, [this] { OnFilePrint(false); }, hasEvents);
    handleIf(
        Command::PrintPreview, [this] { OnFilePrint(true); }, hasEvents);
    handleIf(
        Command::Copy, [this] { OnEditCopy(); }, hasEvents);
    UpdateFileCounts({});
    m_status->setText("DISCONNECTED");
    m_daysCaption->hide();
    m_days->hide();
}

QWidget* cTrendMgrRHSView::createSummary()
{
    auto* box = new QGroupBox("Trend Summary", this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    int row = 0;
    for (const auto& [caption, value] : {std::pair("Local Files:", m_local), std::pair("Remote Files:", m_remote),
                                         std::pair("Transfer:", m_transfer)}) {
        grid->addWidget(new QLabel(caption, box), row, 0);
        grid->addWidget(value, row++, 1, 1, 3);
    }
    grid->addWidget(new QLabel("Trend Status:", box), row, 0);
    grid->addWidget(m_status, row, 1);
    grid->addWidget(m_daysCaption, row, 2, Qt::AlignRight);
    grid->addWidget(m_days, row, 3);
    grid->setColumnStretch(1, 1);
    return box;
}

void cTrendMgrRHSView::OnInitialUpdate()
{
    joinLink();
    TrendStatusRefresh();
    m_initialised = true;
}

void cTrendMgrRHSView::OnShowWindow(bool show)
{
    if (show && m_initialised)
        TrendStatusRefresh();
}

void cTrendMgrRHSView::joinLink()
{
    m_link.join();
}

void cTrendMgrRHSView::leaveLink()
{
    m_link.leave();
}

void cTrendMgrRHSView::OnLinkChanged(bool)
{
    if (isVisible())
        TrendStatusRefresh();
}

void cTrendMgrRHSView::OnSettingsSending()
{
    if (isVisible())
        TrendStatusRefresh();
}

void cTrendMgrRHSView::OnDestroy()
{
    leaveLink();
}

void cTrendMgrRHSView::UpdateFileCounts(const ByteCounts& counts, bool notRead)
{
    m_local->setText(bytes(counts.local));
    m_remote->setText(notRead ? bytes(counts.remote) + "  " + notReadText : bytes(counts.remote));
    m_transfer->setText(bytes(counts.toTransfer));
}

void cTrendMgrRHSView::UpdateListBox(const QStringList& events)
{
    m_events = events;
    m_text->setPlainText(eventText(events));
    QTextCursor caret = m_text->textCursor();
    caret.movePosition(QTextCursor::End);
    caret.movePosition(QTextCursor::StartOfBlock);
    m_text->setTextCursor(caret);
    m_text->ensureCursorVisible();
    if (cTrendMgrFrame* owner = frame())
        owner->updateCommands();
}

void cTrendMgrRHSView::TrendStatusRefresh()
{
    if (isDestroyed())
        return;
    const std::shared_ptr<linkwell::cIEDevent> service = m_link.get();
    const bool connected = service && service->IsConnected();
    std::optional<linkwell::sICRecTrendParams> settings;
    int commVersion = 0;
    if (connected) {
        const Busy busy(*this);
        commVersion = GetDocument()->GetCommVersion();
        linkwell::sICRecTrendParams read;
        if (commVersion >= 4 && service->GetRecTrendSettings(read) == linkwell::result::Ok)
            settings = read;
    }
    if (isDestroyed())
        return;
    m_status->setText(trendStatusText(connected, commVersion, settings));
    const cTrendMgrLHSView* view = frame() ? frame()->treeView() : nullptr;
    const int days = view ? view->GetTrendDays() : -1;
    m_days->setText(QString::number(days));
    m_days->setVisible(days >= 0);
    m_daysCaption->setVisible(days >= 0);
}

void cTrendMgrRHSView::OnEditCopy()
{
    if (m_events.isEmpty())
        return;
    const QString text = clipboardText(m_events);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->text() != text)
        prompts::error("Unable to change clipboard contents", CopyCaption);
}

QString cTrendMgrRHSView::printHeader() const
{
    const cTrendMgrLHSView* view = frame() ? frame()->treeView() : nullptr;
    if (!view)
        return {};
    return eventPrintHeader(GetDocument()->GetCurrentIED(), view->GetFromTime(), view->GetEventRefreshTime());
}

void cTrendMgrRHSView::OnFilePrint(bool preview)
{
    if (m_events.isEmpty() || isBusy())
        return;
    const Busy busy(*this);
    const QStringList lines = m_events;
    const QString header = printHeader();
    // Told here, since a print may come from the preview.
    const auto print = [&](QPrinter& printer) {
        if (!cTrendEventPrint(this, lines, header).print(printer))
            prompts::error("The trend events could not be printed.");
    };
    if (preview) {
        printing::showPreview(window(), documentName, print);
        return;
    }
    const std::unique_ptr<QPrinter> printer = printing::choosePrinter(window(), documentName, 1);
    if (printer)
        print(*printer);
}

void cTrendMgrRHSView::contextMenuEvent(QContextMenuEvent* event)
{
    CommandRouter* router = CommandRouter::of(this);
    if (!router || isDestroyed())
        return;
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(keyboardMenuOffset) : event->globalPos();
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    router->populate(menu, {Command::Copy});
    menu->popup(at);
}

cTrendMgrFrame* cTrendMgrRHSView::frame() const
{
    return static_cast<cTrendMgrFrame*>(GetParentFrame());
}

} // namespace zek::drifter
