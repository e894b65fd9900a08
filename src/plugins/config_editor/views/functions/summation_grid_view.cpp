#include "plugins/config_editor/views/functions/summation_grid_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"

#include <QLabel>

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(SummationClass, viewEntry<cSummationGridView>());
constexpr int typeControl = 1016;
constexpr std::array angleOffsets{1015, 1112, 1021};
constexpr std::array dividers{1503, 1504, 1505};
} // namespace

cSummationGridView::cSummationGridView()
{
    buildForm("VORAN Summation Function Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Type", FormRow::List, typeControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Unit", FormRow::BoldLabel, 1358},
               {"Channel", FormRow::Switched, channelControl},
               {"Rate of Change Interval", FormRow::List, 1113, "cycles"},
               {"Scale", FormRow::BoldLabel, 1359},
               {"Input 1", FormRow::List, 1014, {}, 0, true},
               {"Scale Factor", FormRow::Edit, 1013},
               {"Angle Offset", FormRow::Edit, angleOffsets[0], {}, 0, false, dividers[0]},
               {"Input 2", FormRow::List, 1017},
               {"Scale Factor", FormRow::Edit, 1111},
               {"Angle Offset", FormRow::Edit, angleOffsets[1], {}, 0, false, dividers[1]},
               {"Input 3", FormRow::List, 1020},
               {"Scale Factor", FormRow::Edit, 1019},
               {"Angle Offset", FormRow::Edit, angleOffsets[2], {}, 0, false, dividers[2]}});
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
        for (const int id : angleOffsets) {
            if (QWidget* offset = controlById(id))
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
