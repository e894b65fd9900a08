#include "plugins/config_editor/views/functions/sequence_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(SequenceClass, viewEntry<cSequenceGridView>());
constexpr int typeControl = controls::sequence::type;
} // namespace

cSequenceGridView::cSequenceGridView()
{
    buildForm("VORAN Sequence Function Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Type", FormRow::List, typeControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Channel", FormRow::Switched, channelControl},
               {"Unit", FormRow::BoldLabel, controls::sequence::unit},
               {"Rate of Change Interval", FormRow::List, controls::sequence::rateOfChangeInterval, "cycles"},
               {"Scale", FormRow::BoldLabel, controls::sequence::scale},
               {"Phase A", FormRow::List, controls::sequence::phaseA, {}, 0, true},
               {"Phase B", FormRow::List, controls::sequence::phaseB},
               {"Phase C", FormRow::List, controls::sequence::phaseC}});
}

void cSequenceGridView::SyncUnits()
{
    if (EditorHost* host = editor())
        host->CmdForceSecondaryUnits();
}

bool cSequenceGridView::SaveData(ChangeFlags& changed)
{
    return ElementAndTypeSave(changed, typeControl);
}

} // namespace zek::cfgedit
