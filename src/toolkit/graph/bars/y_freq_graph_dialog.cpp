#include "toolkit/graph/bars/y_freq_graph_dialog.h"

#include "toolkit/graph/bars/y_freq_graph.h"

namespace zek {

YFreqGraphDialog::YFreqGraphDialog(YFreqGraph& graph, QWidget* parent)
    : YGraphDialog("Frequency Graph Properties", graph, parent), m_spectrum(graph)
{
    beginSection("Preferences");
    addOwnFlagSwitch(GridId, "Show Grid", YGraphFlag::Grid);
    addOwnFlagSwitch(TicksId, "Show Ticks", YGraphFlag::Ticks);
    addOwnFlagSwitch(YInterceptLineId, "Show Y-Intercept", YGraphFlag::YIntercept);
    addOwnFlagSwitch(XInterceptLineId, "Show X-Intercept", YGraphFlag::XIntercept);
    endSection();

    beginSection("Plot Options");
    addRadioGroup(MagnitudeId, {"Magnitude Plot", "Phase Plot"});
    setItemChecked(graph.isPhasePlot() ? PhaseId : MagnitudeId, true);
    addCheckBox(NormalizeXId, "Normalize X-Axis");
    setItemChecked(NormalizeXId, graph.isXAxisNorm());
    addCheckBox(NormalizeYId, "Normalize Y-Axis");
    setItemChecked(NormalizeYId, graph.isYAxisNorm());
    addSwitch(ManualScalingId, "Manual Scaling Only", graph.isManualRangeY(),
              [&graph](bool on) { graph.setManualRangeY(on); });
    endSection();

    addXAxisFields(xAxisIds);
    addYAxisFields(yAxisIds);
}

void YFreqGraphDialog::addOwnFlagSwitch(int id, const QString& text, int flag)
{
    addSwitch(id, text, m_spectrum.getFlag(flag), [this, flag](bool on) { m_spectrum.setFlag(flag, on); });
}

void YFreqGraphDialog::OnOK()
{
    if (refusesTyping())
        return;
    // Switching fits the Y range, which limits that the user left alone must not suffer without cause.
    if (isItemChecked(PhaseId) != m_spectrum.isPhasePlot())
        m_spectrum.setPhasePlot(isItemChecked(PhaseId));
    m_spectrum.setNormXAxis(isItemChecked(NormalizeXId));
    m_spectrum.setNormYAxis(isItemChecked(NormalizeYId));
    YGraphDialog::OnOK();
    m_spectrum.actionEvent(YGraphAction::Update);
}

} // namespace zek
