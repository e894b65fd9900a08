#include "plugins/config_editor/views/functions/sequence_grid_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(SequenceClass, viewEntry<cSequenceGridView>());
constexpr int typeControl = 1177;
} // namespace

cSequenceGridView::cSequenceGridView()
{
    buildForm("VORAN Sequence Function Configuration", {{"Element", FormRow::Switched, elementControl},
                                                        {"Type", FormRow::List, typeControl},
                                                        {"Description", FormRow::Edit, descriptionControl},
                                                        {"Channel", FormRow::Switched, channelControl},
                                                        {"Unit", FormRow::BoldLabel, 1360},
                                                        {"Rate of Change Interval", FormRow::List, 1091, "cycles"},
                                                        {"Scale", FormRow::BoldLabel, 1361},
                                                        {"Phase A", FormRow::List, 1079, {}, 0, true},
                                                        {"Phase B", FormRow::List, 1080},
                                                        {"Phase C", FormRow::List, 1081}});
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
