#include "toolkit/graph/digital/y_digital_graph_dialog.h"

#include "toolkit/graph/digital/y_graph_panel_digital.h"

namespace zek {

YDigitalGraphDialog::YDigitalGraphDialog(YGraphPanelDigital& graph, QWidget* parent)
    : YGraphDialog("Digital Graph Properties", graph, parent)
{
    beginSection("Preferences");
    addOptionSwitch(InvertColorsId, "Invert Colors", YGraphOption::InvertColors);
    addOptionSwitch(AutoColorsId, "Auto Curve Colors", YGraphOption::AutoColors);
    addOptionSwitch(ThickThinLinesId, "Draw Thick/Thin Lines", YGraphOption::ThickThinLines);
    addFlagSwitch(GridId, "Show Grid", YGraphFlag::Grid);
    addMarkersSwitch(MarkersId);
    addFlagSwitch(XInterceptLineId, "Show X-Intercept", YGraphFlag::XIntercept);
    addOffsetSwitch(OffsetControlId);
    addSwitch(BandsId, "Show Bands", graph.isBandPainter(), [&graph](bool on) { graph.setBandPainter(on); });
    addCrossHairSwitch(CrossHairId);
    endSection();

    addXAxisFields(xAxisIds);
}

} // namespace zek
