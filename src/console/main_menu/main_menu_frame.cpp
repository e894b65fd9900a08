#include "console/main_menu/main_menu_frame.h"

#include "console/bridgedeck_frame.h"
#include "console/commands.h"
#include "console/devices/select_ied_child.h"
#include "console/main_menu/main_menu_lhs_view.h"
#include "console/main_menu/mm_command.h"
#include "console/settings/data_location_dlg.h"
#include "console/system_doc.h"

#include <QMenu>

namespace zek::bridgedeck {

cMainMenuFrame::cMainMenuFrame()
{
    setWindowTitle("Main Menu");
    setWindowIcon(suiteIcon("console-home"));

    const cSystemDoc& document = cSystemDoc::get();
    for (const Manager& manager : managers()) {
        handle(
            manager.command.id, [this, &manager] { managerTree().launch(manager.plugIn); },
            [this, &manager, &document](CommandState& state) {
                state.enabled = !deviceList().isBusy() && (!manager.needsConnection || document.IsConnected());
                if (!document.canLaunch(manager.plugIn) && manager.plugIn != keelson::PlugIn::ConfigMgr)
                    state.checked = true;
            });
    }
    handleIf(
        Command::DataLocation, [this] { changeDataLocation(window()); },
        [this, &document] { return !deviceList().isBusy() && !document.IsConnected(); });
}

cMainMenuFrame& cMainMenuFrame::of(const keelson::PaneView& view)
{
    return static_cast<cMainMenuFrame&>(*view.GetParentFrame());
}

cBridgedeckFrame& cMainMenuFrame::mainWindow() const
{
    return static_cast<cBridgedeckFrame&>(*workbook());
}

cMainMenuLHSView& cMainMenuFrame::managerTree() const
{
    return static_cast<cMainMenuLHSView&>(*GetLHSView());
}

cSelectIEDChild& cMainMenuFrame::deviceList() const
{
    return static_cast<cSelectIEDChild&>(*GetRHSView());
}

cMMCommand& cMainMenuFrame::commandBar() const
{
    return static_cast<cMMCommand&>(*GetCommandView());
}

void cMainMenuFrame::IssueCloseCommand()
{
    commandBar().OnExit();
}

void cMainMenuFrame::EnableClose(bool enable)
{
    mainWindow().EnableClose(enable);
    if (auto* bar = qobject_cast<cMMCommand*>(GetCommandView()))
        bar->enableExit(enable);
}

keelson::ViewClass cMainMenuFrame::LeftHandViewRTClass() const
{
    return keelson::viewClass<cMainMenuLHSView>();
}

keelson::ViewClass cMainMenuFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cMMCommand>();
}

void cMainMenuFrame::createMenus(CommandRouter& router)
{
    router.populate(addMenu("&File"),
                    {Command::GetUtilitySettings, Command::RestoreUtilitySettings, CommandRouter::separator,
                     Command::DataLocation, CommandRouter::separator, Command::Exit});
    QMenu* view = addMenu("&View");
    for (const Manager& manager : managers()) {
        if (cSystemDoc::get().hasPlugIn(manager.plugIn))
            router.populate(view, {manager.command.id});
    }
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

} // namespace zek::bridgedeck
