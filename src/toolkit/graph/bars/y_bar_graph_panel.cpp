#include "toolkit/graph/bars/y_bar_graph_panel.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/bars/bar_style.h"
#include "toolkit/graph/bars/y_bar_graph_dialog.h"
#include "toolkit/graph/data/sample_columns.h"
#include "toolkit/graph/panels/graph_menu.h"

namespace zek {
namespace {

constexpr int currentSchema = 6;

constexpr int hatchCount = 6;
constexpr int firstHatch = static_cast<int>(YGraphics::Hatch::BackwardDiagonal);

const bool menuDefined =
    YMenus::define("YBarGraphPanel", graphMenu({
                                         {"Grid Lines\tG", YGraphCommand::ToggleGrid},
                                         {"Tick Marks\tI", YGraphCommand::ToggleTicks},
                                         {"Show Hatch\tL", YGraphCommand::ToggleGlyphs},
                                         {"Show Offset Control\tO", YGraphCommand::ToggleOffsetControl},
                                         {"Show X Intercept\tQ", YGraphCommand::ToggleXIntercept},
                                         {"Show Y Intercept\tW", YGraphCommand::ToggleYIntercept},
                                         {"Show Cross Hair\tC", YGraphCommand::ToggleCrossHair},
                                     }));

/// From values to the graph's coordinates, which stay real numbers until they have been limited.
struct PlotMapping {
    explicit PlotMapping(const YGraphPanel& graph)
        : plot(graph.getPlotRectangle()), area(plot.grown(YComponent::getUnitSize())), x(graph.getXRange()),
          y(graph.getYRange())
    {
    }

    bool isValid() const { return x.width() > 0.0 && y.width() > 0.0 && !plot.isEmpty(); }
    double xScale() const { return plot.width() / x.width(); }
    double toX(double value) const { return plot.left + std::floor((value - x.low) * xScale() + 0.5); }
    double toY(double value) const { return plot.bottom - std::trunc((value - y.low) * plot.height() / y.width()); }

    YRect plot;
    YRect area;
    Interval x;
    Interval y;
};

bool hasBars(const YRecordProducer* record)
{
    return record && !record->getXData().isEmpty() && !record->getYData().isEmpty() && record->getSampleCount() >= 2;
}

/// One curve of a stack.
struct Layer {
    SampleArray x;
    SampleArray y;
    BarStyle style;
};

void drawStack(YGraphics& g, const PlotMapping& mapping, const std::vector<Layer>& layers, int index, double base)
{
    struct Side {
        double foot;
        double sum = 0.0;
    };
    Side below{base};
    Side above{base};
    for (const Layer& layer : layers) {
        const double value = layer.y.at(index);
        if (!std::isfinite(value))
            continue;
        Side& side = value < 0.0 ? below : above;
        side.sum += value;
        layer.style.draw(g, mapping.area, mapping.toX(layer.x.at(index)), mapping.toY(side.foot),
                         mapping.toY(side.sum));
        side.foot = side.sum;
    }
}

} // namespace

YBarGraphPanel::YBarGraphPanel(bool meterEnabled) : YMeteredGraph(meterEnabled)
{
    setMenu(staticClass().name);
}

void YBarGraphPanel::create()
{
    setName(staticClass().name);
    YMeteredGraph::create();
}

void YBarGraphPanel::setDisplayMode(int mode)
{
    if (mode >= Overlay && mode <= Stack)
        m_displayMode = mode;
}

void YBarGraphPanel::setDisplayOption(int option)
{
    if (option >= Bars && option <= FilledColumns)
        m_displayOption = option;
}

Interval YBarGraphPanel::getStackedYRange() const
{
    const int count = getCurveList().size();
    if (count == 0)
        return {};
    const Interval extents = findYExtents();
    return {count * std::fmin(extents.low, 0.0), count * std::fmax(extents.high, 0.0)};
}

bool YBarGraphPanel::resetZoomY()
{
    if (m_displayMode != Stack)
        return YMeteredGraph::resetZoomY();
    return !isManualRangeY() && fitRange(yRange(), getStackedYRange());
}

double YBarGraphPanel::getSlotWidth(const YRecordProducer& record) const
{
    return xRange().getBoundWidth() / record.getSampleCount() * PlotMapping(*this).xScale();
}

BarStyle YBarGraphPanel::getBarStyle(const YCurve& curve, const YRecordProducer& record) const
{
    const YVector<YCurve> curves = getCurveList();
    const int position = std::max(curves.indexOf(&curve), 0);

    BarStyle style;
    style.color = curve.getLineColor();
    style.width = std::max(roundToUnit(getSlotWidth(record)) / std::max(curves.size(), 1) - 1, 1);
    style.shift = m_displayMode == Offset ? position * style.width : 0;
    style.hatch = static_cast<YGraphics::Hatch>((firstHatch + position) % hatchCount);
    style.hatchBackground = getOption(YGraphOption::InvertColors) ? colors::black : colors::window;
    if (m_displayOption == Bars)
        style.shape = BarStyle::Shape::Line;
    else if (isHatched(curve))
        style.shape = BarStyle::Shape::Hatched;
    else
        style.shape = m_displayOption == Columns ? BarStyle::Shape::Outlined : BarStyle::Shape::Filled;
    return style;
}

void YBarGraphPanel::drawCurves(YGraphics& g)
{
    if (m_displayMode == Stack)
        drawStackedSegments(g, getCurveList(), 0, -1);
    else
        YMeteredGraph::drawCurves(g);
}

void YBarGraphPanel::drawSegments(YGraphics& g, YCurve& curve, int first, int end)
{
    const PlotMapping mapping(*this);
    const YRecordProducer* record = getBarRecord(curve);
    if (!hasBars(record) || !mapping.isValid())
        return;

    const BarStyle style = getBarStyle(curve, *record);
    const double foot = mapping.toY(getXIntercept());
    const SampleSpan span = visibleSamples(*record, mapping.x, first, end);
    // Of the bars in one pixel column, the two that reach farthest cover the rest.
    for (const SampleColumn& column : gatherColumns(*record, span, mapping.x.low, mapping.xScale())) {
        const double x = mapping.plot.left + column.pixel;
        style.draw(g, mapping.area, x, foot, mapping.toY(column.extremes.high));
        if (column.extremes.width() > 0.0)
            style.draw(g, mapping.area, x, foot, mapping.toY(column.extremes.low));
    }
}

void YBarGraphPanel::drawStackedSegments(YGraphics& g, const YVector<YCurve>& curves, int first, int end)
{
    const PlotMapping mapping(*this);
    std::vector<Layer> layers;
    std::vector<SampleArray> values;
    const YRecordProducer* longest = nullptr;
    for (const YCurve* curve : curves) {
        const YRecordProducer* record = getBarRecord(*curve);
        if (!hasBars(record) || !mapping.isValid())
            continue;
        values.push_back(record->getYData());
        layers.push_back({record->getXData(), values.back(), getBarStyle(*curve, *record)});
        if (!longest || record->getSampleCount() > longest->getSampleCount())
            longest = record;
    }
    m_stackHeights.update(values);
    if (!longest)
        return;

    const SampleSpan span = visibleSamples(*longest, mapping.x, first, end);
    for (const SampleColumn& column : gatherColumns(*longest, span, mapping.x.low, mapping.xScale())) {
        const int tallest = m_stackHeights.findTallest(column.samples);
        const int deepest = m_stackHeights.findDeepest(column.samples);
        drawStack(g, mapping, layers, tallest, getXIntercept());
        if (deepest != tallest)
            drawStack(g, mapping, layers, deepest, getXIntercept());
    }
}

void YBarGraphPanel::drawYLimits(YGraphics& g) const
{
    constexpr int mostDigits = 3;
    const YRect plot = getPlotRectangle();
    const auto drawLimit = [&](double value, int y) {
        const int precision = std::min(yRange().getPrecision(), mostDigits);
        g.drawString(YDouble::toLabel(yRange().snapZero(value, mostDigits), precision),
                     QPoint(plot.left - getUnitSize() / 4, y), Qt::AlignRight | Qt::AlignVCenter);
    };
    g.setColor(colors::windowText);
    g.setFont(getLabelFont());
    drawLimit(yRange().getMinimum(), plot.bottom);
    drawLimit(yRange().getMaximum(), plot.top);
}

void YBarGraphPanel::doLayout()
{
    YMeteredGraph::doLayout();
    layoutLegend(getFlag(YGraphFlag::Glyphs));
}

bool YBarGraphPanel::properties(QWidget* parent)
{
    return YBarGraphDialog(*this, parent).edit();
}

void YBarGraphPanel::resolveAll(YObject* source)
{
    YMeteredGraph::resolveAll(source);
    if (dynamic_cast<YRecordProducer*>(source))
        resetZoomY();
}

void YBarGraphPanel::copy(const YObject& other)
{
    YMeteredGraph::copy(other);
    if (const auto* graph = dynamic_cast<const YBarGraphPanel*>(&other)) {
        m_xRangeUpdate = graph->m_xRangeUpdate;
        m_yRangeUpdate = graph->m_yRangeUpdate;
        m_storedNumber = graph->m_storedNumber;
        m_displayMode = graph->m_displayMode;
        m_displayOption = graph->m_displayOption;
    }
}

void YBarGraphPanel::Serialize(Archive& archive)
{
    YMeteredGraph::Serialize(archive);
    const int schema = archive.ioSchema(currentSchema);
    if (schema >= 1) {
        ioFlags(archive, {&m_xRangeUpdate, &m_yRangeUpdate, &m_manualRangeY, &m_autoRangeControl, &m_meterEnabled});
        archive.io(m_storedScale, m_storedOffset);
    }
    if (schema >= 2)
        archive.io(m_storedNumber);
    if (schema >= 3)
        setDisplayMode(ioValue(archive, m_displayMode));
    if (schema >= 4)
        setDisplayOption(ioValue(archive, m_displayOption));
    if (schema >= 5)
        serializeStoredMeter(archive);
    if (schema >= 6)
        serializeAutoRangeBounds(archive);
}

} // namespace zek
