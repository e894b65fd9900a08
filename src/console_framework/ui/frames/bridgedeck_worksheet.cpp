#include "console_framework/ui/frames/bridgedeck_worksheet.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/help_commands.h"
#include "platform/ui/workbook.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zek::keelson {

cBridgedeckWorksheet::cBridgedeckWorksheet()
{
    handleHelpCommands(*this);
}

cBridgedeckWorksheet::~cBridgedeckWorksheet()
{
    if (!std::exchange(m_closing, true))
        emit closing();
    if (cBridgedeckDocBase::mMainMenuFrame == this)
        cBridgedeckDocBase::mMainMenuFrame = nullptr;
    if (cBridgedeckDocBase* document = GetSystemDoc())
        document->DeRegisterFrame(this);
}

cBridgedeckWorksheet* cBridgedeckWorksheet::open(std::unique_ptr<cBridgedeckWorksheet> frame, const ViewClass& mainView,
                                                 Workbook& workbook)
{
    if (!frame->OnCreateClient(mainView))
        return nullptr;
    const QPointer opened(frame.get());
    workbook.addWorksheet(std::move(frame));
    opened->forEachView([&opened](PaneView& view) {
        const QPointer started(&view);
        view.OnInitialUpdate();
        if (opened && !opened->isClosed() && started && !view.isDestroyed())
            opened->viewStarted(view);
    });
    if (!opened || opened->isClosed())
        return nullptr;

    opened->m_started = true;
    opened->ShowWorksheet(opened->m_active);
    return opened && !opened->isClosed() ? opened.data() : nullptr;
}

cBridgedeckDocBase* cBridgedeckWorksheet::GetSystemDoc()
{
    return cBridgedeckDocBase::instance();
}

void cBridgedeckWorksheet::IssueCloseCommand()
{
    if (cCloseButton* close = closeButton())
        close->request();
}

cCloseButton* cBridgedeckWorksheet::closeButton() const
{
    for (PaneView* view : paneViews()) {
        if (cCloseButton* close = view ? view->closeButton() : nullptr)
            return close;
    }
    return nullptr;
}

void cBridgedeckWorksheet::ShowWorksheet(bool show)
{
    forEachView([show](PaneView& view) { view.OnShowWindow(show); });
}

std::vector<CommandTarget*> cBridgedeckWorksheet::commandRoute()
{
    std::vector<CommandTarget*> route;
    for (QWidget* widget = focusWidget(); widget && widget != this; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<PaneView*>(widget); view && !view->isDestroyed())
            route.push_back(view);
    }
    forEachView([&](PaneView& view) { route.push_back(&view); });
    route.insert(route.end(), {GetSystemDoc(), this});
    return route;
}

void cBridgedeckWorksheet::setClient(QWidget* client)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(client);
}

void cBridgedeckWorksheet::startView(PaneView* view)
{
    if (!view)
        return;
    const QPointer started(view);
    view->OnInitialUpdate();
    if (!started || view->isDestroyed() || isClosed())
        return;
    viewStarted(*view);
    if (started && !view->isDestroyed() && m_started && m_active)
        view->OnShowWindow(true);
}

void cBridgedeckWorksheet::activationChanged(bool active)
{
    m_active = active;
    if (m_started)
        ShowWorksheet(active);
}

void cBridgedeckWorksheet::aboutToClose()
{
    if (!std::exchange(m_closing, true))
        emit closing();
    closeViews();
}

void cBridgedeckWorksheet::closeViews()
{
    const std::vector<PaneView*> views = paneViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (*view)
            (*view)->destroyView();
    }
}

bool cBridgedeckWorksheet::askToSaveBeforeExit(const std::function<bool()>& linkLive)
{
    bool goesOn = true;
    forEachView([&](PaneView& view) { goesOn = goesOn && (!linkLive() || view.askToSaveBeforeExit(linkLive)); });
    return goesOn;
}

bool cBridgedeckWorksheet::holdsRefusedEdit()
{
    bool holds = false;
    forEachView([&](PaneView& view) { holds = holds || view.holdsRefusedEdit(); });
    return holds;
}

void cBridgedeckWorksheet::forEachView(const std::function<void(PaneView&)>& action)
{
    const std::vector<PaneView*> views = paneViews();
    for (const auto& view : std::vector<QPointer<PaneView>>(views.begin(), views.end())) {
        if (view && !view->isDestroyed())
            action(*view);
    }
}

} // namespace zek::keelson
