#include "plugins/config_editor/views/functions/digital_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(ExternalInputClass, viewEntry<cDigitalGridView>());
} // namespace

cDigitalGridView::cDigitalGridView()
{
    buildForm("VORAN External Input Configuration", {{"Element", FormRow::Switched, elementControl},
                                                     {"Description", FormRow::Edit, descriptionControl},
                                                     {"Channel", FormRow::Switched, channelControl},
                                                     {"Delay", FormRow::Edit, controls::digital::delay, "ms"}});
}

bool cDigitalGridView::SaveData(ChangeFlags& changed)
{
    return ElementSave(changed);
}

} // namespace zek::cfgedit
