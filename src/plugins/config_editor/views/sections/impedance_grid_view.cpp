#include "plugins/config_editor/views/sections/impedance_grid_view.h"

#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(ImpedanceClass, viewEntry<cImpedanceGridView>());
} // namespace

cImpedanceGridView::cImpedanceGridView()
{
    buildForm("VORAN Impedance Function Configuration",
              {{"Element", FormRow::Switched, elementControl},
               {"Type", FormRow::Fixed, 0, ":Z1:"},
               {"Description", FormRow::Edit, descriptionControl},
               {"Impedance Index", FormRow::Switched, channelControl},
               {"Voltage Input", FormRow::List, 1034},
               {"Current Input", FormRow::List, 1035},
               {"Scale:", FormRow::BoldLabel, 1011},
               {"Rate of Change Interval", FormRow::List, 1231, "Cycle(s)", 0, true},
               {"Circle Radius", FormRow::Edit, 1014, {}, 0, false, 1427},
               {"Minimum Change", FormRow::Edit, 1015, {}, 0, false, 1428},
               {"Maximum Change", FormRow::Edit, 1016, {}, 0, false, 1429},
               {"Definite Delay", FormRow::Edit, 1020, "sec"}},
              "Detector Actions:");
}

} // namespace zek::cfgedit
