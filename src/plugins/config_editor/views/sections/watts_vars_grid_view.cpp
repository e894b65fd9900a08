#include "plugins/config_editor/views/sections/watts_vars_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/sections/section_rules.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(WattsVarsClass, viewEntry<cWattsVarsGridView>());
} // namespace

cWattsVarsGridView::cWattsVarsGridView()
{
    buildForm("VORAN Watts/Vars Function Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Description", FormRow::Edit, descriptionControl},
               {"Watts/Vars Index", FormRow::Switched, channelControl},
               {"Scale", FormRow::BoldLabel, controls::watts_vars::scale},
               {"Voltage Input", FormRow::List, controls::watts_vars::voltageInput},
               {"Current Input", FormRow::List, controls::watts_vars::currentInput},
               {"Rate of Change Intervals (Cycles)", FormRow::Heading, 0, {}, 0, true},
               {" Watts 1", FormRow::List, controls::watts_vars::watts1Interval},
               {" Watts 2", FormRow::List, controls::watts_vars::watts2Interval},
               {"Vars", FormRow::List, controls::watts_vars::varsInterval}});
}

void cWattsVarsGridView::RefreshControls()
{
    cVoranFormGridView::RefreshControls();
    labelUnits();
}

void cWattsVarsGridView::afterUnitsShown(bool primary)
{
    m_primary = primary;
    labelUnits();
}

void cWattsVarsGridView::labelUnits()
{
    GridModel& cells = grid().cells();
    for (int row = 1; row <= detectorRows && row < cells.rowCount(); ++row)
        if (unitColumn < cells.columnCount())
            cells.setValue(row, unitColumn, wattsVarsUnit(row, m_primary));
    grid().fitColumnsToContents();
}

} // namespace zek::cfgedit
