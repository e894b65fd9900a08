#include "plugins/config_editor/views/functions/fault_loc_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(FaultLocatorClass, viewEntry<cFaultLocView>());
} // namespace

cFaultLocView::cFaultLocView() : cReplicaView(false)
{
    buildForm("VORAN Fault Locator Configuration", {{"Element", FormRow::Switched, elementControl},
                                                    {"Description", FormRow::Edit, descriptionControl},
                                                    {"Channel", FormRow::Switched, channelControl},
                                                    {"Trig Event", FormRow::List, 1430},
                                                    {"R1", FormRow::Edit, 1349},
                                                    {"X1", FormRow::Edit, 1350, {}, 0, false, 1427},
                                                    {"R0", FormRow::Edit, 1351},
                                                    {"X0", FormRow::Edit, 1352, {}, 0, false, 1428},
                                                    {"Length", FormRow::Edit, 1413},
                                                    {"Length Unit", FormRow::List, 1414},
                                                    {"Voltage Input Phase A", FormRow::List, 1407, {}, 0, true},
                                                    {"Phase B", FormRow::List, 1408},
                                                    {"Phase C", FormRow::List, 1409},
                                                    {"Current Input Phase A", FormRow::List, 1410},
                                                    {"Phase B", FormRow::List, 1411},
                                                    {"Phase C", FormRow::List, 1412}});
}

void cFaultLocView::SyncUnits()
{
    if (EditorHost* host = editor())
        host->CmdForcePrimaryUnits();
}

bool cFaultLocView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    const EditorHost* host = editor();
    const bool channelTree = showingChannelTree();
    // The element is checked before anything is stored, so that a refused save leaves the locator as it was.
    if (channelTree && host && host->CmdIsSaveEnabled() && !CheckElement())
        return false;
    if (!cVoranFormGridView::SaveData(changed))
        return false;
    if (!(changed & change::value) && channelTree && !elementChosen()) {
        // A new locator that was left as it came: it is not kept.
        destroyShownFunction();
        return true;
    }
    if ((changed & change::value) && channelTree)
        AfterSave();
    return true;
}

} // namespace zek::cfgedit
