#include "toolkit/graph/bars/y_bar_graph_dialog.h"

#include "toolkit/graph/bars/y_bar_graph_panel.h"
#include "toolkit/graph/panels/y_graph_host.h"

namespace zek {
namespace {

/// In the order of the radio buttons.
constexpr std::array displayOptions{YBarGraphPanel::Columns, YBarGraphPanel::Bars, YBarGraphPanel::FilledColumns};

} // namespace

YBarGraphDialog::YBarGraphDialog(YBarGraphPanel& graph, QWidget* parent)
    : YGraphDialog("Bar Graph Properties", graph, parent), m_bars(graph)
{
    beginSection("Preferences");
    addOptionSwitch(InvertColorsId, "Invert Colors", YGraphOption::InvertColors);
    addOptionSwitch(AutoColorsId, "Auto Curve Colors", YGraphOption::AutoColors);
    addLegendSwitch(LegendId);
    addMarkersSwitch(MarkersId);
    addFlagSwitch(GridId, "Show Grid", YGraphFlag::Grid);
    addFlagSwitch(YInterceptLineId, "Show Y-Intercept", YGraphFlag::YIntercept);
    addFlagSwitch(TicksId, "Show Ticks", YGraphFlag::Ticks);
    addFlagSwitch(XInterceptLineId, "Show X-Intercept", YGraphFlag::XIntercept);
    addSwitch(HatchId, "Show Hatch", graph.getFlag(YGraphFlag::Glyphs), [&graph](bool on) {
        if (YGraphHost* host = graph.getHost())
            host->setFlag(YGraphFlag::Glyphs, on);
        else
            graph.setFlag(YGraphFlag::Glyphs, on);
    });
    addOffsetSwitch(OffsetControlId);
    addOffsetLocationSwitch(OffsetLocationId);
    addCrossHairSwitch(CrossHairId);
    endSection();

    addXAxisFields(xAxisIds);
    addYAxisFields(yAxisIds);

    beginColumn();
    beginSection("Display Mode");
    addRadioGroup(OverlayId, {"Overlay", "Offset", "Stack"});
    SetGroupRadioState(OverlayId, graph.getDisplayMode());
    endSection();

    beginSection("Style");
    addRadioGroup(ColumnsId, {"Columns", "Bars", "Columns Filled"});
    const auto* option = std::ranges::find(displayOptions, graph.getDisplayOption());
    SetGroupRadioState(ColumnsId, static_cast<int>(option - displayOptions.begin()));
    endSection();
}

void YBarGraphDialog::OnOK()
{
    if (refusesTyping())
        return;
    const bool wasStacked = m_bars.getDisplayMode() == YBarGraphPanel::Stack;
    m_bars.setDisplayMode(GetGroupRadioState(OverlayId));
    if (const int option = GetGroupRadioState(ColumnsId); option >= 0)
        m_bars.setDisplayOption(displayOptions.at(option));

    YGraphDialog::OnOK();
    if (!wasStacked && m_bars.getDisplayMode() == YBarGraphPanel::Stack)
        m_bars.resetZoomY();
}

} // namespace zek
