#include "plugins/record_manager/record_frame.h"

#include "console_framework/ui/frames/help_commands.h"
#include "plugins/record_list/record_commands.h"
#include "plugins/record_manager/command_bar.h"
#include "plugins/record_manager/summary_view.h"
#include "plugins/record_manager/tree_view.h"

#include <QMenu>

namespace zek::stackroom {

cRcdMgrFrame::cRcdMgrFrame()
{
    setWindowTitle("Records");
}

cRcdMgrLHSView* cRcdMgrFrame::treeView() const
{
    return qobject_cast<cRcdMgrLHSView*>(GetLHSView());
}

cRcdMgrRHSView* cRcdMgrFrame::summaryView() const
{
    return qobject_cast<cRcdMgrRHSView*>(GetRHSView());
}

cRcdMgrCommView* cRcdMgrFrame::commandBar() const
{
    return qobject_cast<cRcdMgrCommView*>(GetCommandView());
}

keelson::ViewClass cRcdMgrFrame::LeftHandViewRTClass() const
{
    return keelson::viewClass<cRcdMgrLHSView>();
}

keelson::ViewClass cRcdMgrFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cRcdMgrCommView>();
}

void cRcdMgrFrame::createMenus(CommandRouter& router)
{
    using enum Command;
    constexpr CommandId separator = CommandRouter::separator;
    addRecordCommands(router);
    router.populate(addMenu("&Recording"), {Transfer, TransferAndDelete, Import, separator, Graph, SaveAs, Export,
                                            separator, Delete, Rename, separator, SelectRemote});
    router.populate(addMenu("T&rigger"), {TriggerFault, TriggerSwing, TriggerBoth});
    router.populate(addMenu("&View"), {FetchSummaries, FetchEvents, separator, Refresh});
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

} // namespace zek::stackroom
