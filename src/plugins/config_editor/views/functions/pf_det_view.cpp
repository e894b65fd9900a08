#include "plugins/config_editor/views/functions/pf_det_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

#include "platform/core/prompts.h"

#include <QComboBox>

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(PowerFactorClass, viewEntry<cPFDetView>());
constexpr int inputControl = controls::power_factor::input;
} // namespace

cPFDetView::cPFDetView()
{
    buildForm("VORAN Power Factor Detector Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Channel", FormRow::Switched, channelControl},
               {"Input", FormRow::List, inputControl},
               {"Scale:", FormRow::BoldLabel, controls::power_factor::scale},
               {"Min MVA",
                FormRow::Edit,
                controls::power_factor::minimumVA,
                {},
                0,
                false,
                controls::power_factor::minimumVAUnit}});
}

void cPFDetView::SyncUnits()
{
    if (EditorHost* host = editor())
        host->CmdForceSecondaryUnits();
}

bool cPFDetView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    const CFiler* before = object();
    if (!cVoranFormGridView::SetFiler(changed, previous, newObject))
        return false;
    const auto* input = qobject_cast<QComboBox*>(controlById(inputControl));
    if (newObject && newObject != before && input && input->count() < 2)
        prompts::inform("No Watts/Vars channels are defined yet.  Once you have\ndefined the channel you wish to use "
                        "as an input to the Power\nFactor function, its name will appear in the selection list.",
                        "Power Factor Configuration");
    return true;
}

bool cPFDetView::SaveData(ChangeFlags& changed)
{
    return ElementSave(changed);
}

} // namespace zek::cfgedit
