#include "toolkit/graph/dialogs/y_graph_dialog.h"

#include "toolkit/graph/panels/y_graph_host.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

YGraphDialog::YGraphDialog(const QString& caption, YGraphPanel& graph, QWidget* parent)
    : YDialog(caption, parent), m_graph(graph)
{
}

bool YGraphDialog::edit()
{
    if (!DoModal())
        return false;
    m_graph.actionEvent(YGraphAction::Modified);
    return true;
}

void YGraphDialog::addSwitch(int id, const QString& text, bool on, std::function<void(bool)> apply, bool enabled)
{
    addCheckBox(id, text);
    setItemChecked(id, on);
    setItemEnabled(id, enabled);
    m_steps.push_back([this, id, on, apply = std::move(apply)] {
        if (isItemChecked(id) != on)
            apply(!on);
    });
}

void YGraphDialog::addOptionSwitch(int id, const QString& text, int option, bool enabled)
{
    const auto apply = [this, option](bool on) { m_graph.setOption(option, on); };
    addSwitch(id, text, m_graph.getOption(option), apply, enabled);
}

void YGraphDialog::addFlagSwitch(int id, const QString& text, int flag)
{
    YGraphHost* host = m_graph.getHost();
    const auto apply = [host, flag](bool on) {
        if (host)
            host->setFlag(flag, on);
    };
    addSwitch(id, text, m_graph.getFlag(flag), apply, host != nullptr);
}

void YGraphDialog::addMarkersSwitch(int id)
{
    YGraphStack* stack = m_graph.getStack();
    const auto apply = [stack](bool) {
        if (stack)
            stack->toggleMarkers();
    };
    addSwitch(id, "Show Markers", m_graph.isMarkersEnabled(), apply, stack != nullptr);
}

void YGraphDialog::addOffsetSwitch(int id)
{
    const auto apply = [this](bool on) { m_graph.setOffsetEnabled(on); };
    addSwitch(id, "Show Offset Control", m_graph.isOffsetEnabled(), apply, m_graph.getStack() != nullptr);
}

void YGraphDialog::addOffsetLocationSwitch(int id)
{
    const auto apply = [this](bool left) {
        m_graph.setOffsetLocation(left ? YGraphPanel::OffsetOnLeft : YGraphPanel::OffsetOnRight);
    };
    const bool onLeft = m_graph.getOffsetLocation() == YGraphPanel::OffsetOnLeft;
    addSwitch(id, "Offset Control on Left", onLeft, apply, m_graph.getStack() != nullptr);
}

void YGraphDialog::addLegendSwitch(int id)
{
    const auto apply = [this](bool left) {
        m_graph.setLegendMode(left ? YGraphPanel::LegendOnLeft : YGraphPanel::LegendOnTop);
    };
    addSwitch(id, "Legend on Left", m_graph.getLegendMode() == YGraphPanel::LegendOnLeft, apply, !m_graph.getStack());
}

void YGraphDialog::addCrossHairSwitch(int id)
{
    addSwitch(id, "Show Cross Hair", m_graph.isCrossHairEnabled(),
              [this](bool on) { m_graph.setCrossHairEnabled(on); });
}

void YGraphDialog::addAxisFields(const AxisIds& ids, const QString& axis, const QString& units, Interval limits,
                                 double intercept)
{
    if (!std::exchange(m_hasAxisColumn, true))
        beginColumn();
    beginSection(axis + "-Axis");
    addEdit(ids.units, "Units");
    addEdit(ids.minimum, axis + "min");
    addEdit(ids.maximum, axis + "max");
    addEdit(ids.intercept, axis + "-Intercept");
    setItemText(ids.units, units);
    m_numbers.show(ids.minimum, limits.low);
    m_numbers.show(ids.maximum, limits.high);
    m_numbers.show(ids.intercept, intercept);
}

void YGraphDialog::addXAxisFields(const AxisIds& ids)
{
    addAxisFields(ids, "X", m_graph.getXLabel(), m_graph.getXRange(), m_graph.getXIntercept());
    for (const int id : {ids.minimum, ids.maximum, ids.intercept})
        setItemEnabled(id, !m_graph.getStack());
    m_steps.push_back([this, ids] {
        m_graph.setXLabel(getItemText(ids.units));
        m_graph.setXIntercept(m_numbers.read(ids.intercept));
        if (const auto limits = editedLimits(ids))
            m_graph.setXRange(limits->low, limits->high);
    });
}

void YGraphDialog::addYAxisFields(const AxisIds& ids)
{
    addAxisFields(ids, "Y", m_graph.getYLabel(), m_graph.getYRange(), m_graph.getYIntercept());
    m_steps.push_back([this, ids] {
        m_graph.setYLabel(getItemText(ids.units));
        m_graph.setYIntercept(m_numbers.read(ids.intercept));
        if (const auto limits = editedLimits(ids))
            m_graph.setYRange(limits->low, limits->high);
    });
}

std::optional<Interval> YGraphDialog::editedLimits(const AxisIds& ids) const
{
    const Interval limits{m_numbers.read(ids.minimum), m_numbers.read(ids.maximum)};
    const bool edited = m_numbers.isEdited(ids.minimum) || m_numbers.isEdited(ids.maximum);
    return edited && limits.width() > 0.0 ? std::optional(limits) : std::nullopt;
}

void YGraphDialog::OnOK()
{
    if (refusesTyping())
        return;
    for (const auto& step : m_steps)
        step();
    m_graph.layoutAll();
    m_graph.invalidate();
    m_graph.setModified(true);
    YDialog::OnOK();
}

} // namespace zek
