#include "toolkit/plot/plot_options_dialog.h"

#include "toolkit/plot/y_plot_frame.h"

namespace zek {
namespace {

constexpr const char* aperturePattern = "%6.3f";
constexpr const char* markerPattern = "%6.6f";

double zeroForNaN(double value)
{
    return std::isnan(value) ? 0.0 : value;
}

} // namespace

PlotOptionsDialog::PlotOptionsDialog(YPlotPanel& plot, QWidget* parent)
    : YGraphDialog("Plot Properties", plot, parent), m_plot(plot), m_frame(dynamic_cast<YPlotFrame*>(plot.getFrame()))
{
    addTraceStyle("Primary Traces", PrimaryLineId, plot.isPrimaryScatter());
    addTraceStyle("Secondary Traces", SecondaryLineId, plot.isSecondaryScatter());
    addTimeFields();
    beginColumn();
    addDisplaySwitches();
}

void PlotOptionsDialog::addTraceStyle(const QString& title, int lineId, bool scatter)
{
    beginSection(title);
    addRadioGroup(lineId, {"Line", "Scatter"});
    endSection();
    SetGroupRadioState(lineId, scatter ? 1 : 0);
    for (const int id : {lineId, lineId + 1})
        setItemEnabled(id, m_plot.getType() != YPlotType::Scatter);
}

void PlotOptionsDialog::addTimeFields()
{
    beginSection("Aperture Settings (Seconds)");
    addEdit(PositionId, "Position");
    addEdit(WidthId, "Width");
    endSection();
    const Interval window = m_plot.getApertureWindow();
    m_times.show(PositionId, zeroForNaN(window.low), aperturePattern);
    m_times.show(WidthId, zeroForNaN(window.width()), aperturePattern);

    beginSection("Markers (Seconds)");
    addEdit(MarkerXId, "X Marker");
    addEdit(MarkerOId, "O Marker");
    endSection();
    const auto [start, end] = m_plot.findZExtents();
    m_times.show(MarkerXId, zeroForNaN(std::lerp(start, end, m_plot.getMarkerXPosition())), markerPattern);
    m_times.show(MarkerOId, zeroForNaN(std::lerp(start, end, m_plot.getMarkerOPosition())), markerPattern);
}

void PlotOptionsDialog::addDisplaySwitches()
{
    beginSection("Display");
    addFlagSwitch(GridId, "Show Grid", YGraphFlag::Grid);
    addFlagSwitch(TicksId, "Show Ticks", YGraphFlag::Ticks);
    addFlagSwitch(GlyphsId, "Show Glyphs", YGraphFlag::Glyphs);
    addFlagSwitch(XInterceptId, "Show X-Intercept", YGraphFlag::XIntercept);
    addFlagSwitch(YInterceptId, "Show Y-Intercept", YGraphFlag::YIntercept);
    const auto toggleMarkers = [this](bool) {
        if (m_frame)
            m_frame->toggleMarkers();
    };
    addSwitch(MarkersId, "Show Markers", m_plot.isMarkersEnabled(), toggleMarkers, m_frame != nullptr);
    addSwitch(CrossHairId, "Show Crosshair", m_plot.isCrossHairEnabled(),
              [this](bool on) { m_plot.setCrossHairEnabled(on); });
    endSection();

    beginSection("Options");
    addOptionSwitch(InvertColorsId, "Invert Colors", YGraphOption::InvertColors);
    addOptionSwitch(AutoColorsId, "Auto Curve Colors", YGraphOption::AutoColors);
    addSwitch(SnapToGridId, "Snap Range to Grid", m_plot.isSnapToGrid(), [this](bool on) { m_plot.setSnapToGrid(on); });
    endSection();
}

void PlotOptionsDialog::OnOK()
{
    if (m_times.refusesTyping() || refusesTyping())
        return;
    m_plot.setPrimaryScatter(isItemChecked(PrimaryScatterId));
    m_plot.setSecondaryScatter(isItemChecked(SecondaryScatterId));
    if (isItemChecked(SnapToGridId))
        snapRanges();
    applyTimes();
    YGraphDialog::OnOK();
}

void PlotOptionsDialog::snapRanges()
{
    m_plot.xRange().snapToGrid();
    m_plot.yRange().snapToGrid();
    // The layout that follows takes the ranges from these.
    m_plot.setZoomRanges(m_plot.xRange(), m_plot.yRange());
}

void PlotOptionsDialog::applyTimes()
{
    const Interval domain = m_plot.findZExtents();
    if (!domain.isFinite())
        return;
    const double span = domain.width();
    const auto fractionIn = [&](int id) {
        return span == 0.0 ? m_times.read(id) : (m_times.read(id) - domain.low) / span;
    };

    if (m_frame) {
        m_frame->setMarkerPositions(fractionIn(MarkerXId), fractionIn(MarkerOId));
        m_frame->updateMarkerLabels();
    }
    const double width = span == 0.0 ? 0.0 : std::clamp(m_times.read(WidthId) / span, 0.0, 1.0);
    m_plot.setAperture(std::clamp(fractionIn(PositionId), 0.0, 1.0 - width), width);
}

} // namespace zek
