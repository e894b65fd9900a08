#include "plugins/config_editor/views/functions/fault_loc_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(FaultLocatorClass, viewEntry<cFaultLocView>());
} // namespace

cFaultLocView::cFaultLocView() : cReplicaView(false)
{
    buildForm("VORAN Fault Locator Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Channel", FormRow::Switched, channelControl},
               {"Trig Event", FormRow::List, controls::fault_locator::trigger},
               {"R1", FormRow::Edit, controls::fault_locator::r1},
               {"X1", FormRow::Edit, controls::fault_locator::x1, {}, 0, false, controls::fault_locator::x1Unit},
               {"R0", FormRow::Edit, controls::fault_locator::r0},
               {"X0", FormRow::Edit, controls::fault_locator::x0, {}, 0, false, controls::fault_locator::x0Unit},
               {"Length", FormRow::Edit, controls::fault_locator::length},
               {"Length Unit", FormRow::List, controls::fault_locator::lengthUnit},
               {"Voltage Input Phase A", FormRow::List, controls::fault_locator::firstVoltage, {}, 0, true},
               {"Phase B", FormRow::List, controls::fault_locator::firstVoltage + 1},
               {"Phase C", FormRow::List, controls::fault_locator::firstVoltage + 2},
               {"Current Input Phase A", FormRow::List, controls::fault_locator::firstCurrent},
               {"Phase B", FormRow::List, controls::fault_locator::firstCurrent + 1},
               {"Phase C", FormRow::List, controls::fault_locator::firstCurrent + 2}});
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
