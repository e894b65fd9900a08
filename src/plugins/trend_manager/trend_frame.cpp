#include "plugins/trend_manager/trend_frame.h"

#include "console_framework/ui/frames/help_commands.h"
#include "platform/ui/printing.h"
#include "plugins/trend_manager/command_bar.h"
#include "plugins/trend_manager/status_view.h"
#include "plugins/trend_manager/tree_view.h"
#include "plugins/trend_manager/trend_commands.h"

#include <QMenu>

namespace zek::drifter {

cTrendMgrFrame::cTrendMgrFrame()
{
    setWindowTitle("Trends");
    handle(Command::PrintSetup, [this] { printing::showPageSetup(window()); });
}

cTrendMgrLHSView* cTrendMgrFrame::treeView() const
{
    return qobject_cast<cTrendMgrLHSView*>(GetLHSView());
}

cTrendMgrRHSView* cTrendMgrFrame::statusView() const
{
    return qobject_cast<cTrendMgrRHSView*>(GetRHSView());
}

cTrendMgrCommView* cTrendMgrFrame::commandBar() const
{
    return qobject_cast<cTrendMgrCommView*>(GetCommandView());
}

void cTrendMgrFrame::updateCommands()
{
    if (cTrendMgrCommView* bar = commandBar())
        bar->EnableCommands(allViewsComplete());
}

void cTrendMgrFrame::EnableClose(bool enable)
{
    if (cTrendMgrCommView* bar = commandBar())
        bar->EnableCommands(enable);
}

keelson::ViewClass cTrendMgrFrame::LeftHandViewRTClass() const
{
    return keelson::viewClass<cTrendMgrLHSView>();
}

keelson::ViewClass cTrendMgrFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cTrendMgrCommView>();
}

void cTrendMgrFrame::createMenus(CommandRouter& router)
{
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    addTrendCommands(router);
    router.populate(addMenu("&Trends"), {Transfer, TransferAndDelete, separator, Graph, Export, separator, Delete,
                                         separator, PrintEvents, PrintPreview, PrintSetup});
    router.populate(addMenu("&Edit"), {Copy});
    router.populate(addMenu("&View"), {TodaysTrends, FetchEvents, separator, Refresh});
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

} // namespace zek::drifter
