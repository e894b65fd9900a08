#include "console/bridgedeck_frame.h"

#include "console/commands.h"
#include "console/devices/select_ied_child.h"
#include "console/main_menu/main_menu_frame.h"
#include "console/settings/console_settings.h"
#include "console/system_doc.h"
#include "platform/core/wait.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

namespace zek::bridgedeck {

namespace {

using keelson::ConsoleNotice;
using keelson::ConsoleNoticeEvent;

constexpr QSize smallestSize(659, 494);
constexpr QSize firstSize(1040, 660);

QLabel* statusPane(const QString& name, const QString& text, int extraWidth)
{
    constexpr int margin = 8;
    auto* pane = named<QLabel>(name, text);
    pane->setTextFormat(Qt::PlainText);
    pane->setContentsMargins(margin, 0, margin, 0);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + extraWidth);
    return pane;
}

bool isOnAScreen(const QRect& rectangle)
{
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->geometry().intersects(rectangle); });
}

} // namespace

cBridgedeckFrame::cBridgedeckFrame(CommandTarget* application) : Workbook(application)
{
    setWindowTitle(productTitle);
    setMinimumSize(smallestSize);
    addConsoleCommands(router());
    router().populate(addMenu("&File"), {Command::Exit});
    keelson::populateHelpMenu(router(), addMenu("&Help"));
    createStatusBar();
    restorePlacement();
    constexpr auto retryPeriod = 100ms;
    m_exitRetry.setSingleShot(true);
    m_exitRetry.setInterval(retryPeriod);
    connect(&m_exitRetry, &QTimer::timeout, this, &QWidget::close);
}

void cBridgedeckFrame::SetStatusText(const QString& text)
{
    m_devicePane->setText(text);
}

void cBridgedeckFrame::SetConnectionText(const QString& text)
{
    m_connectionPane->setText(text);
}

void cBridgedeckFrame::requestClose()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void cBridgedeckFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_closeEnabled && !m_exitWaiting)
        return;
    // A request that runs keeps its link, so that it ends as it would have without the exit and tells the user how;
    // cut, it would be told as failed though the recorder may have taken it.
    if (!m_closeEnabled || keelson::cDeviceView::anyBusy() || QApplication::activeModalWidget()) {
        m_exitWaiting = true;
        m_exitRetry.start();
        return;
    }
    // A typing that a field refused keeps the console, with its link, for the user to mend it.
    if (cSystemDoc::get().AnyFrameHoldsRefusedEdit()) {
        m_exitWaiting = false;
        m_exitRetry.stop();
        return;
    }
    auto* mainMenu = qobject_cast<cMainMenuFrame*>(worksheets().value(0));
    if (mainMenu && !askToSaveBeforeExit(mainMenu->deviceList()))
        return;
    m_exitWaiting = false;
    m_exitRetry.stop();
    if (mainMenu)
        mainMenu->deviceList().OnConsoleNotice(ConsoleNotice::DisconnectBeforeExit);
    savePlacement();

    // A frame that is busy or holds unsaved work is asked again by every request, and never overruled.
    cSystemDoc::m_bClosing = true;
    if (cSystemDoc::get().CloseRegisteredFrames())
        return;
    cSystemDoc::SetMainMenuFrame(nullptr);
    event->accept();
}

bool cBridgedeckFrame::askToSaveBeforeExit(const cSelectIEDChild& deviceList)
{
    // The frames' own save questions come only on a live link, and the disconnect before their closes ends it: they
    // are asked here, while a Yes can still save. A close that comes meanwhile waits for the answers.
    if (m_askingToSave) {
        m_exitWaiting = true;
        m_exitRetry.start();
        return false;
    }
    m_askingToSave = true;
    const bool goesOn = cSystemDoc::get().AskToSaveBeforeExit([&] { return deviceList.isLinkLive(); });
    m_askingToSave = false;
    if (!goesOn) {
        m_exitWaiting = false;
        m_exitRetry.stop();
    }
    return goesOn;
}

void cBridgedeckFrame::customEvent(QEvent* event)
{
    if (event->type() != ConsoleNoticeEvent::eventType)
        return;
    const ConsoleNotice notice = static_cast<ConsoleNoticeEvent*>(event)->notice;
    if (notice == ConsoleNotice::DisconnectBeforeExit)
        return;

    const QList<QWidget*> descendants = findChildren<QWidget*>();
    for (const auto& widget : QList<QPointer<QWidget>>(descendants.begin(), descendants.end())) {
        ConsoleNoticeEvent forwarded(notice);
        if (widget)
            QCoreApplication::sendEvent(widget, &forwarded);
    }
}

void cBridgedeckFrame::createStatusBar()
{
    constexpr int devicePaneExtra = 100;
    constexpr int connectionPaneExtra = 148;
    m_devicePane = statusPane("deviceStatus", "Select an IED", devicePaneExtra);
    m_connectionPane = statusPane("connectionStatus", "Not Connected", connectionPaneExtra);
    statusBar()->addWidget(statusPane("idleMessage", productTitle, 0), 1);
    statusBar()->addPermanentWidget(m_devicePane);
    statusBar()->addPermanentWidget(m_connectionPane);
}

void cBridgedeckFrame::restorePlacement()
{
    const auto placement = ReadWindowPos();
    if (placement && placement->normal.isValid() && isOnAScreen(placement->normal))
        setGeometry(placement->normal);
    else
        resize(firstSize.boundedTo(screen()->availableSize()));
    if (placement && placement->show == WindowPlacement::Maximised)
        setWindowState(Qt::WindowMaximized);
}

void cBridgedeckFrame::savePlacement() const
{
    WindowPlacement placement{.normal = normalGeometry()};
    if (isMaximized())
        placement.show = WindowPlacement::Maximised;
    else if (isMinimized())
        placement.show = WindowPlacement::Minimised;
    WriteWindowPos(placement);
}

} // namespace zek::bridgedeck
