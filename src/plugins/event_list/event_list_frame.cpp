#include "plugins/event_list/event_list_frame.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/help_commands.h"
#include "platform/ui/printing.h"
#include "plugins/event_list/command_bar.h"
#include "plugins/event_list/event_commands.h"
#include "plugins/event_list/event_list_view.h"

#include <QMenu>

namespace zek::annalist {

cEventListFrame::cEventListFrame()
{
    setWindowTitle("Events");
    m_rightViewComplete = true;
    GetSystemDoc()->RegisterEventListFrame(this);
    handle(Command::PrintSetup, [this] { printing::showPageSetup(window()); });
}

cEventListView* cEventListFrame::eventView() const
{
    return qobject_cast<cEventListView*>(GetRHSView());
}

cEventListCommView* cEventListFrame::commandBar() const
{
    return qobject_cast<cEventListCommView*>(GetCommandView());
}

void cEventListFrame::NotifyViewComplete(const keelson::PaneView* view, bool complete)
{
    if (view == GetRHSView())
        m_rightViewComplete = complete;
    if (cEventListCommView* bar = commandBar())
        bar->SetViewComplete(m_rightViewComplete);
}

void cEventListFrame::EnableCommandBar(bool on)
{
    if (cEventListCommView* bar = commandBar())
        bar->EnableLinkButtons(on);
}

void cEventListFrame::CloseView(keelson::PaneView* view)
{
    GetSystemDoc()->ClosingEventListView();
    cCommandFrame::CloseView(view);
}

void cEventListFrame::IssueCloseCommand()
{
    if (cEventListCommView* bar = commandBar())
        bar->OnClose();
}

keelson::ViewClass cEventListFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cEventListCommView>();
}

void cEventListFrame::createMenus(CommandRouter& router)
{
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    addEventCommands(router);
    QMenu* file = addMenu("&File");
    router.populate(file, {Print, PrintPreview, PrintSetup});
    if (router.action(exitCommand))
        router.populate(file, {separator, exitCommand});
    router.populate(addMenu("&Edit"), {Copy, Erase});
    router.populate(addMenu("&View"), {Refresh});
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

} // namespace zek::annalist
