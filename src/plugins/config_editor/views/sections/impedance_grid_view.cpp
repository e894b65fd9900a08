#include "plugins/config_editor/views/sections/impedance_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/views/base/view_table.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
const ViewRegistration registration(ImpedanceClass, viewEntry<cImpedanceGridView>());
} // namespace

cImpedanceGridView::cImpedanceGridView()
{
    buildForm(
        "VORAN Impedance Function Configuration",
        {{"Element", FormRow::Switched, elementControl},
         {"Type", FormRow::Fixed, 0, ":Z1:"},
         {"Description", FormRow::Edit, descriptionControl},
         {"Impedance Index", FormRow::Switched, channelControl},
         {"Voltage Input", FormRow::List, controls::impedance::voltageInput},
         {"Current Input", FormRow::List, controls::impedance::currentInput},
         {"Scale:", FormRow::BoldLabel, controls::impedance::scale},
         {"Rate of Change Interval", FormRow::List, controls::impedance::rateOfChangeInterval, "Cycle(s)", 0, true},
         {"Circle Radius",
          FormRow::Edit,
          controls::impedance::circleRadius,
          {},
          0,
          false,
          controls::impedance::circleRadiusUnit},
         {"Minimum Change",
          FormRow::Edit,
          controls::impedance::minimumChange,
          {},
          0,
          false,
          controls::impedance::minimumChangeUnit},
         {"Maximum Change",
          FormRow::Edit,
          controls::impedance::maximumChange,
          {},
          0,
          false,
          controls::impedance::maximumChangeUnit},
         {"Definite Delay", FormRow::Edit, controls::impedance::delay, "sec"}},
        "Detector Actions:");
}

} // namespace zek::cfgedit
