#include "plugins/event_list/event_list_frame.h"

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
    handle(Command::PrintSetup, [this] { printing::showPageSetup(window()); });
}

cEventListView* cEventListFrame::eventView() const
{
    return qobject_cast<cEventListView*>(GetRHSView());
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
