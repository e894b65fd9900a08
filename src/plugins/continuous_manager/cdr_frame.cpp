#include "plugins/continuous_manager/cdr_frame.h"

#include "console_framework/ui/frames/help_commands.h"
#include "plugins/continuous_manager/command_bar.h"
#include "plugins/continuous_manager/status_view.h"
#include "plugins/continuous_manager/tree_view.h"
#include "plugins/record_list/record_commands.h"

#include <QMenu>

namespace zek::longtape {

cCDRMgrFrame::cCDRMgrFrame()
{
    setWindowTitle(managerCaption);
}

cCDRMgrLHSView* cCDRMgrFrame::treeView() const
{
    return qobject_cast<cCDRMgrLHSView*>(GetLHSView());
}

cCDRMgrRHSView* cCDRMgrFrame::statusView() const
{
    return qobject_cast<cCDRMgrRHSView*>(GetRHSView());
}

void cCDRMgrFrame::UpdateRHS()
{
    if (cCDRMgrRHSView* view = statusView())
        view->UpdateRHS();
}

keelson::ViewClass cCDRMgrFrame::LeftHandViewRTClass() const
{
    return keelson::viewClass<cCDRMgrLHSView>();
}

keelson::ViewClass cCDRMgrFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cCDRMgrCommView>();
}

void cCDRMgrFrame::createMenus(CommandRouter& router)
{
    using enum stackroom::Command;
    constexpr CommandId separator = CommandRouter::separator;
    stackroom::addRecordCommands(router);
    router.populate(addMenu("&Recording"), {Graph, SaveAs, Export, separator, Delete, Rename});
    router.populate(addMenu("&View"), {Refresh});
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

} // namespace zek::longtape
