#include "toolkit/graph/axis/y_axis_dialog.h"

#include "platform/core/text.h"
#include "toolkit/graph/axis/y_graph_axis.h"

#include <QLineEdit>

namespace zek {

YAxisDialog::YAxisDialog(YGraphAxis& axis, QWidget* parent)
    : YDialog("Horizontal Axis Properties", parent), m_axis(axis)
{
    beginSection("Axis");
    addEdit(UnitsId, "Units")->setReadOnly(true);
    setItemText(UnitsId, axis.getUnitName());
    addNumber(MinimumId, "Min", axis.getRange().low, "%g");
    addNumber(MaximumId, "Max", axis.getRange().high, "%g");
    addSwitch(DynamicApertureId, "Dynamic Aperture Adjustment", axis.isApertureDynamic());
    endSection();

    beginSection("Markers");
    addNumber(MarkerXId, "X Marker", axis.getMarkerPositions().x, "%6.6f");
    addNumber(MarkerOId, "O Marker", axis.getMarkerPositions().o, "%6.6f");
    addSwitch(ShowMarkersId, "Show Markers", axis.isMarkersEnabled());
    endSection();

    beginSection("Grid");
    addNumber(GridId, "Grid", axis.range().getGrid(), "%g");
    addSwitch(SnapToGridId, "Snap Range to the Grid", axis.isSnapToGrid());
    addSwitch(MinorGridsId, "Enable Minor Grids", axis.isMinorGrids());
    endSection();
}

void YAxisDialog::addSwitch(int id, const QString& text, bool on)
{
    addCheckBox(id, text);
    setItemChecked(id, on);
}

void YAxisDialog::addNumber(int id, const QString& label, double value, const char* pattern)
{
    addEdit(id, label);
    m_numbers.show(id, value, pattern);
}

std::optional<double> YAxisDialog::readNumber(int id) const
{
    const auto value = m_numbers.isEdited(id) ? parseDouble(getItemText(id).trimmed()) : m_numbers.read(id);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

void YAxisDialog::OnOK()
{
    if (m_numbers.refusesTyping())
        return;
    YRange& range = m_axis.range();
    const auto low = readNumber(MinimumId);
    const auto high = readNumber(MaximumId);
    if (low && high && *low < *high && Interval{*low, *high} != range.getLimits() && range.setLimits(*low, *high))
        range.computeGrid(false);
    if (m_numbers.isEdited(GridId))
        range.setGrid(readNumber(GridId).value_or(noValue));

    m_axis.setSnapToGrid(isItemChecked(SnapToGridId));
    m_axis.setDynAperture(isItemChecked(DynamicApertureId));
    m_axis.setMinorGrids(isItemChecked(MinorGridsId));
    m_axis.setMarkerXPosition(readNumber(MarkerXId).value_or(noValue));
    m_axis.setMarkerOPosition(readNumber(MarkerOId).value_or(noValue));
    m_axis.setMarkersEnabled(isItemChecked(ShowMarkersId));
    if (m_axis.isMarkersEnabled())
        m_axis.placeMissingMarkers(range.getMinimum());

    m_axis.setModified(true);
    m_axis.actionEvent(YGraphAction::Update);
    YDialog::OnOK();
}

} // namespace zek
