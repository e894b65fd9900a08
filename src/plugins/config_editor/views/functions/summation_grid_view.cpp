#include "plugins/config_editor/views/functions/summation_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

#include <QLabel>

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(SummationClass, viewEntry<cSummationGridView>());
constexpr int typeControl = controls::summation::type;
constexpr auto& inputs = controls::summation::inputs;
constexpr std::array dividers{1503, 1504, 1505};
} // namespace

cSummationGridView::cSummationGridView()
{
    buildForm("VORAN Summation Function Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Type", FormRow::List, typeControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Unit", FormRow::BoldLabel, controls::summation::unit},
               {"Channel", FormRow::Switched, channelControl},
               {"Rate of Change Interval", FormRow::List, controls::summation::rateOfChangeInterval, "cycles"},
               {"Scale", FormRow::BoldLabel, controls::summation::scale},
               {"Input 1", FormRow::List, inputs[0][0], {}, 0, true},
               {"Scale Factor", FormRow::Edit, inputs[0][1]},
               {"Angle Offset", FormRow::Edit, inputs[0][2], {}, 0, false, dividers[0]},
               {"Input 2", FormRow::List, inputs[1][0]},
               {"Scale Factor", FormRow::Edit, inputs[1][1]},
               {"Angle Offset", FormRow::Edit, inputs[1][2], {}, 0, false, dividers[1]},
               {"Input 3", FormRow::List, inputs[2][0]},
               {"Scale Factor", FormRow::Edit, inputs[2][1]},
               {"Angle Offset", FormRow::Edit, inputs[2][2], {}, 0, false, dividers[2]}});
    for (const int id : dividers) {
        auto* label = static_cast<QLabel*>(controlById(id));
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->setText("/ ");
    }
}

void cSummationGridView::SyncUnits()
{
    if (EditorHost* host = editor())
        host->CmdForceSecondaryUnits();
}

bool cSummationGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    if (!cVoranFormGridView::SetFiler(changed, previous, newObject))
        return false;
    if (isInitialised()) {
        for (const auto& input : inputs) {
            if (QWidget* offset = controlById(input[2]))
                offset->setEnabled(true);
        }
    }
    return true;
}

bool cSummationGridView::SaveData(ChangeFlags& changed)
{
    return ElementAndTypeSave(changed, typeControl);
}

} // namespace zek::cfgedit
