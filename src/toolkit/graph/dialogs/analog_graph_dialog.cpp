#include "toolkit/graph/dialogs/analog_graph_dialog.h"

#include "toolkit/graph/panels/y_graph_host.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"

namespace zek {

AnalogGraphDialog::AnalogGraphDialog(YGraphPanelAnalog& graph, QWidget* parent)
    : YGraphDialog("Analog Graph Properties", graph, parent)
{
    const YGraphStack* stack = graph.getStack();
    beginSection("Preferences");
    addOptionSwitch(InvertColors, "Invert Colors", YGraphOption::InvertColors);
    addOptionSwitch(AutoColors, "Auto Curve Colors", YGraphOption::AutoColors, !stack || stack->isOverlay());
    addLegendSwitch(LegendOnLeft);
    addMarkersSwitch(ShowMarkers);
    addFlagSwitch(ShowGrid, "Show Grid", YGraphFlag::Grid);
    addFlagSwitch(ShowGlyphs, "Show Glyphs", YGraphFlag::Glyphs);
    addFlagSwitch(ShowTicks, "Show Ticks", YGraphFlag::Ticks);
    addFlagSwitch(ShowXIntercept, "Show X-Intercept", YGraphFlag::XIntercept);
    addFlagSwitch(ShowYIntercept, "Show Y-Intercept", YGraphFlag::YIntercept);
    addOffsetSwitch(ShowOffsetControl);
    addOffsetLocationSwitch(OffsetControlOnLeft);
    addCrossHairSwitch(ShowCrossHair);

    addYAxisFields({YUnits, YMinimum, YMaximum, YIntercept});
    addSwitch(ManualScaling, "Manual Scaling Only", graph.isManualRangeY(),
              [&graph](bool on) { graph.setManualRangeY(on); });
    addXAxisFields({XUnits, XMinimum, XMaximum, XIntercept});
}

} // namespace zek
