#include "toolkit/graph/panels/y_metered_graph.h"

#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/meters/y_default_meter.h"

namespace zek {
namespace {

constexpr const char* meterName = "meter";

} // namespace

void YMeteredGraph::create()
{
    if (m_meterEnabled)
        setMeter(nullptr);
    createOffsetControl();
    YGraphPanel::create();
}

void YMeteredGraph::setMeter(std::unique_ptr<YGraphMeter> meter)
{
    remove(findComponent(QString(meterName))).reset();
    if (!meter) {
        meter = std::make_unique<YDefaultMeter>();
        meter->create();
    }
    meter->setName(meterName);
    add(std::move(meter));
}

YGraphMeter* YMeteredGraph::getMeter() const
{
    return find<YGraphMeter>(meterName);
}

void YMeteredGraph::updateMarkerLabels()
{
    YGraphMeter* meter = getMeter();
    if (!meter)
        return;

    const YVector<YCurve> curves = getCurveList();
    const bool shown = !curves.isEmpty() && isMarkersEnabled();
    if (shown != meter->isVisible()) {
        meter->setVisible(shown);
        meter->invalidate();
    }
    if (shown)
        meter->processData(curves, getMarkerXPosition(), getMarkerOPosition());
}

Interval YMeteredGraph::getAutoRangeExtents() const
{
    const Interval data = findYExtents();
    if (!data.isFinite())
        return {};
    return {std::fmin(data.low, m_autoRangeBounds.low), std::fmax(data.high, m_autoRangeBounds.high)};
}

bool YMeteredGraph::resetZoomY()
{
    return !m_manualRangeY && fitRange(yRange(), m_autoRangeControl ? getAutoRangeExtents() : findYExtents());
}

bool YMeteredGraph::canContain(const YComponent& component) const
{
    const auto* curve = dynamic_cast<const YCurve*>(&component);
    return curve && curve->isAnalog() && !isAtMaximum();
}

QSize YMeteredGraph::getMinimumSize() const
{
    const YGraphMeter* meter = m_meterEnabled ? getMeter() : nullptr;
    const QSize meterSize = meter ? meter->getMinimumSize() : QSize(0, 0);
    const YSpinControl* control = getOffsetControl();
    const int sideWidth = std::max(meterSize.width(), control ? control->getMinimumSize().width() : 0);
    const QSize needed = gridSize(10, 2) + QSize(sideWidth, meterSize.height() * 6 / 5);
    return needed.expandedTo(YGraphPanel::getMinimumSize());
}

void YMeteredGraph::doLayout()
{
    YGraphPanel::doLayout();

    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const YRect inner = client.shrunk(getMargins());
    const int rightStrip = inner.right + unit / 2;
    const int controlTop = inner.bottom - unit;
    placeChild(*this, meterName, {rightStrip, inner.top, client.right, controlTop});

    if (YSpinControl* control = getOffsetControl()) {
        const bool onRight = getOffsetLocation() == OffsetOnRight;
        control->setVisible(isOffsetEnabled() && !getCurveList().isEmpty() && (onRight || hasLegendRoom()));
        control->setBounds(onRight ? YRect(rightStrip, controlTop, client.right, inner.bottom)
                                   : YRect(client.left + 2, controlTop, getMargins().left - 3 * unit, inner.bottom));
    }
}

void YMeteredGraph::layoutLegend(bool hatchGlyphs)
{
    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const YRect plot = getPlotRectangle();
    const bool sharesLeftSide = isOffsetEnabled() && getOffsetLocation() == OffsetOnLeft;
    const int height = plot.height() - (sharesLeftSide ? unit * 3 / 2 : 0);

    const YVector<YCurve> curves = getCurveList();
    const int count = curves.size();
    for (int index = 0; index < count; ++index) {
        YCurve& curve = *curves[index];
        if (getLegendMode() == LegendOnTop) {
            curve.setBounds({plot.left + plot.width() * index / count, client.top,
                             plot.left + plot.width() * (index + 1) / count, plot.top});
        } else if (getLegendMode() == LegendOnLeft) {
            curve.setBounds({client.left, plot.top + height * index / count, plot.left - 3 * unit,
                             plot.top + height * (index + 1) / count});
        }
        const bool shown = getLegendMode() == LegendOnTop || (getLegendMode() == LegendOnLeft && hasLegendRoom());
        curve.setVisible(shown);
        curve.setIconVisible(shown);
        curve.setImageIndex(index);
        curve.setGlyphVisible(getFlag(YGraphFlag::Glyphs));
        curve.setHatchGlyph(hatchGlyphs);
        curve.setBorder(true);
    }
    updateLegendEntries();
}

void YMeteredGraph::paint(YGraphics& g)
{
    YGraphPanel::paint(g);
    const YRect plot = getPlotRectangle();
    if (plot.isEmpty())
        return;

    if (isGridEnabled()) {
        drawXGrid(g);
        drawYGrid(g);
    }
    if (isTicksEnabled())
        drawTicks(g);
    if (isXAxisShown())
        drawXAxis(g);
    drawYAxis(g);
    if (isXInterEnabled())
        drawXIntercept(g);
    if (isYInterEnabled())
        drawYIntercept(g);

    // Values at the limits lie on the right and the bottom edge, just outside the rectangle.
    const YRect curveArea(plot.left, plot.top, plot.right + 1, plot.bottom + 1);
    if (g.contains(curveArea)) {
        YGraphics clipped(g);
        clipped.clipRect(curveArea);
        drawCurves(clipped);
    }

    if (isTriggerEnabled())
        drawTrigger(g);
    drawMarkers(g);
    drawPlotEdge(g, getLineColor());
}

void YMeteredGraph::drawCurves(YGraphics& g)
{
    for (YCurve* curve : getCurveList())
        drawSegments(g, *curve, 0, -1);
}

void YMeteredGraph::drawTicks(YGraphics& g) const
{
    if (!yRange().contains(getYIntercept()))
        return;
    const YRect plot = getPlotRectangle();
    const int row = plot.top + toLogicalY(getYIntercept());
    const int reach = getUnitSize() / 4;
    g.setColor(getLineColor());
    for (const double tick : getXTicks()) {
        const int column = plot.left + toLogicalX(tick);
        g.drawLine(column, row - reach, column, row + reach);
    }
}

YGraphPanel::Tracker YMeteredGraph::getTrackerFor(const YEvent& press) const
{
    if (press.isControlDown())
        return Tracker::XOnly;
    return press.isShiftDown() ? Tracker::YOnly : Tracker::Both;
}

bool YMeteredGraph::processKeyEvent(YEvent& event)
{
    if (event.id != YEvent::Character || (event.arg != 'H' && event.arg != 'h'))
        return YGraphPanel::processKeyEvent(event);
    setMeasuringEnabled(!isMeasuringEnabled());
    return true;
}

bool YMeteredGraph::onCommand(YEvent& event)
{
    if (event.arg != YGraphCommand::ToggleCrossHair)
        return YGraphPanel::onCommand(event);
    setCrossHairEnabled(!isCrossHairEnabled());
    return true;
}

void YMeteredGraph::copy(const YObject& other)
{
    // The meter comes along as one of the children.
    YGraphPanel::copy(other);
    if (const auto* graph = dynamic_cast<const YMeteredGraph*>(&other)) {
        m_manualRangeY = graph->m_manualRangeY;
        m_autoRangeControl = graph->m_autoRangeControl;
        m_meterEnabled = graph->m_meterEnabled;
        m_autoRangeBounds = graph->m_autoRangeBounds;
    }
}

void YMeteredGraph::serializeStoredMeter(Archive& archive)
{
    archive.io(m_storedMeter);
}

void YMeteredGraph::serializeAutoRangeBounds(Archive& archive)
{
    archive.io(m_autoRangeBounds.high, m_autoRangeBounds.low);
}

} // namespace zek
