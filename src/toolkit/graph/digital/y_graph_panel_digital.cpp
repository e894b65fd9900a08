#include "toolkit/graph/digital/y_graph_panel_digital.h"

#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/graph/digital/state_runs.h"
#include "toolkit/graph/digital/y_digital_graph_dialog.h"
#include "toolkit/graph/meters/y_default_meter.h"
#include "toolkit/graph/panels/graph_menu.h"

namespace zek {
namespace {

constexpr int currentSchema = 2;
enum StoredOption { BandPainterOption };

constexpr char readoutName[] = "readout";
/// From the middle of a band to the edges of the thick bar, and to the two levels of the stepped line.
constexpr int barReach = 2;
constexpr int levelReach = 5;
constexpr int leastColorDepthForShading = 3;

const bool menuDefined =
    YMenus::define("YGraphPanelDigital", graphMenu({
                                             {"Grid Lines\tG", YGraphCommand::ToggleGrid},
                                             {"Show Trigger\tT", YGraphCommand::ToggleTrigger},
                                             {"Show Markers\tM", YGraphCommand::ToggleMarkers},
                                             {"Show Offset Control\tO", YGraphCommand::ToggleOffsetControl},
                                             {"Show X Intercept\tQ", YGraphCommand::ToggleXIntercept},
                                         }));

QString stateText(const YCurve& curve, double value)
{
    if (!std::isfinite(value))
        return YDefaultMeter::noReading;
    return value > curve.getThreshold() ? curve.getAboveThresholdString() : curve.getBelowThresholdString();
}

void drawThickAndThin(YGraphics& g, const std::vector<StateRun>& runs, int y)
{
    for (std::size_t index = 0; index + 1 < runs.size(); ++index) {
        const int from = runs[index].pixel;
        const int to = runs[index + 1].pixel;
        if (runs[index].high)
            g.fillRect(from, y - barReach, std::max(to, from + 1), y + barReach + 1);
        else if (to > from)
            g.drawLine(from, y, to, y);
    }
}

void drawSteps(YGraphics& g, const std::vector<StateRun>& runs, int y)
{
    std::vector<QLine> lines;
    for (std::size_t index = 0; index + 1 < runs.size(); ++index) {
        const int from = runs[index].pixel;
        const int level = runs[index].high ? y - levelReach : y + levelReach;
        lines.emplace_back(from, y - levelReach, from, y + levelReach);
        lines.emplace_back(from, level, runs[index + 1].pixel, level);
    }
    g.drawLines(lines);
}

} // namespace

YGraphPanelDigital::YGraphPanelDigital()
{
    setMenu(staticClass().name);
}

void YGraphPanelDigital::create()
{
    setName("digital");
    if (getOption(YGraphOption::KeepRightMargin)) {
        YContainer* const readout = add(std::make_unique<YContainer>(readoutName));
        readout->setEnabled(false);
        readout->setInsets({getUnitSize() / 2, 0, 2, 0});
    }
    createOffsetControl();
    YGraphPanel::create();
}

QSize YGraphPanelDigital::getMinimumSize() const
{
    return {12 * getUnitSize(), 7 * getUnitSize()};
}

bool YGraphPanelDigital::canContain(const YComponent& component) const
{
    return YGraphPanel::canContain(component) && !isAtMaximum();
}

YRect YGraphPanelDigital::getBand(int index, int count) const
{
    const YRect plot = getPlotRectangle();
    return {plot.left, plot.top + plot.height() * index / count, plot.right,
            plot.top + plot.height() * (index + 1) / count};
}

void YGraphPanelDigital::doLayout()
{
    YGraphPanel::doLayout();
    layoutOffsetControl();
    layoutReadouts();
    layoutLegend();
}

void YGraphPanelDigital::layoutOffsetControl()
{
    YSpinControl* const control = getOffsetControl();
    if (!control)
        return;
    control->setVisible(isOffsetEnabled() && hasLegendRoom() && !getCurveList().isEmpty());
    if (!isOffsetEnabled())
        return;

    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const YRect margins = getMargins();
    setPlotRectangle(getPlotRectangle().shrunk(YRect(0, 0, 0, 2 + 3 * unit / 2)));
    control->setBounds({client.left + 2, client.bottom - margins.bottom - unit, margins.left - 3 * unit,
                        client.bottom - 5 * margins.bottom / 4});
}

void YGraphPanelDigital::layoutReadouts()
{
    YContainer* const readout = findContainer(readoutName);
    if (!readout)
        return;
    const YRect plot = getPlotRectangle();
    readout->setBounds({plot.right + getUnitSize() / 2, plot.top, getClientRect().right, plot.bottom});

    const YRect column = readout->getClientRect();
    const int count = readout->getComponentCount();
    for (int index = 0; index < count; ++index) {
        const YRect band = getBand(index, count).translated(0, column.top - plot.top);
        readout->getComponent(index)->setBounds({column.left, band.top, column.right, band.bottom});
    }
}

void YGraphPanelDigital::layoutLegend()
{
    const YVector<YCurve> curves = getCurveList();
    for (int index = 0; index < curves.size(); ++index) {
        const YRect band = getBand(index, curves.size());
        YCurve& curve = *curves[index];
        curve.setBounds({getClientRect().left, band.top, band.left - 3 * getUnitSize(), band.bottom});
        curve.setGlyphVisible(false);
        curve.setHatchGlyph(false);
        curve.setBorder(true);
        curve.setVisible(hasLegendRoom());
    }
    updateLegendEntries();
}

void YGraphPanelDigital::updateMarkerLabels()
{
    YContainer* const readout = findContainer(readoutName);
    if (!readout)
        return;

    const YVector<YCurve> curves = isMarkerXEnabled() ? getCurveList() : YVector<YCurve>();
    while (readout->getComponentCount() > curves.size())
        readout->remove(readout->getComponent(readout->getComponentCount() - 1)).reset();
    while (readout->getComponentCount() < curves.size()) {
        auto label = std::make_unique<YLabel>();
        label->setHorizontalAlignment(YLabel::AlignLeft);
        label->setBorder(false);
        label->setEnabled(false);
        readout->add(std::move(label));
    }
    layoutReadouts();

    const YVector<YLabel> labels = readout->getComponentsOf<YLabel>();
    for (int index = 0; index < labels.size(); ++index)
        labels[index]->setText(stateText(*curves[index], curves[index]->getValueAt(getMarkerXPosition())));
    readout->invalidate();
}

void YGraphPanelDigital::paint(YGraphics& g)
{
    YGraphPanel::paint(g);
    if (m_bandPainter && g.getColorDepth() >= leastColorDepthForShading)
        shadeBands(g);
    if (isXAxisShown())
        drawXAxis(g);
    if (isGridEnabled())
        drawXGrid(g);
    if (isXInterEnabled())
        drawXIntercept(g);

    if (g.contains(getPlotRectangle())) {
        YGraphics clipped(g);
        clipped.clipRect(getPlotRectangle());
        for (YCurve* curve : getCurveList())
            drawSegments(clipped, *curve, 0, -1);
    }

    if (isTriggerEnabled())
        drawTrigger(g);
    drawMarkers(g);
    drawPlotEdge(g, colors::black);
}

void YGraphPanelDigital::shadeBands(YGraphics& g) const
{
    const QColor shade = getOption(YGraphOption::InvertColors) ? colors::midGray : colors::lightGray;
    const int count = getCurveList().size();
    for (int index = 1; index < count; index += 2)
        g.fillShadedRect(getBand(index, count), shade);
}

void YGraphPanelDigital::drawSegments(YGraphics& g, YCurve& curve, int first, int end)
{
    const YRecordProducer* record = curve.getRecord();
    if (!record || record->getXData().isEmpty() || record->getYData().isEmpty() || record->getSampleCount() < 2 ||
        !(getXRange().width() > 0.0))
        return;

    const YRect plot = getPlotRectangle();
    const StateCutter cutter{curve.getThreshold(), curve.isAnalog(), getXRange(), plot.width()};
    const std::vector<StateRun> runs = cutter.cut(*record, visibleSamples(*record, getXRange(), first, end));

    const YVector<YCurve> curves = getCurveList();
    const int count = std::max(curves.size(), 1);
    const int middle = getBand(std::max(curves.indexOf(&curve), 0), count).top + plot.height() / count / 2;

    YGraphics shifted(g);
    shifted += QPoint(plot.left, 0);
    shifted.setColor(curve.getLineColor(), curve.getLineWidth());
    if (getOption(YGraphOption::ThickThinLines))
        drawThickAndThin(shifted, runs, middle);
    else
        drawSteps(shifted, runs, middle);
}

void YGraphPanelDigital::drawCrossHair(YGraphics& g, QPoint point) const
{
    drawVertHair(g, point);
    drawCrossHairText(g, point);
}

QString YGraphPanelDigital::getTooltipValue(const YCurve& curve, double value) const
{
    return stateText(curve, value);
}

YGraphPanel::Tracker YGraphPanelDigital::getTrackerFor(const YEvent& press) const
{
    return press.isControlDown() ? Tracker::XOnly : Tracker::Both;
}

bool YGraphPanelDigital::properties(QWidget* parent)
{
    return YDigitalGraphDialog(*this, parent).edit();
}

void YGraphPanelDigital::copy(const YObject& other)
{
    YGraphPanel::copy(other);
    if (const auto* graph = dynamic_cast<const YGraphPanelDigital*>(&other))
        m_bandPainter = graph->m_bandPainter;
}

void YGraphPanelDigital::Serialize(Archive& archive)
{
    YGraphPanel::Serialize(archive);
    if (archive.ioSchema(currentSchema) < currentSchema)
        return;
    YBitSet options;
    options.set(BandPainterOption, m_bandPainter);
    options.serialize(archive);
    m_bandPainter = options[BandPainterOption];
}

} // namespace zek
