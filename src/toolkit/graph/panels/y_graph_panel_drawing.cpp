// The graph's furniture: background, grids, axes, reference lines, rubber band and cross hair.
#include "toolkit/base/values/y_double.h"
#include "toolkit/graph/panels/y_graph_host.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

constexpr QColor activePlotColor = fromColorRef(0xF0FBFF);
constexpr QColor gridColor = colors::frame;
constexpr QColor invertedGridColor = colors::midGray;
constexpr QColor markerXColor = fromColorRef(0xFF0000);
constexpr QColor markerOColor = fromColorRef(0x0000FF);
constexpr QColor triggerColor = fromColorRef(0x008000);
constexpr int bandOpacity = 40;
constexpr int focusEdgeWidth = 3;
constexpr int readoutPadding = 2;

/// A value below a thousandth of the span is labelled as 0.
constexpr int zeroDigits = 3;

/// In logical units, on an axis of that length.
double gridDistance(const YRange& range, int length)
{
    return range.getRangeSize() > 0.0 ? length * range.getGrid() / range.getRangeSize() : 0.0;
}

std::vector<double> ticksOf(const YRange& range, int length, int minimumSpacing)
{
    return roundToUnit(gridDistance(range, length)) >= minimumSpacing ? range.getGridValues() : std::vector<double>();
}

QString tickLabel(const YRange& range, double value)
{
    if (range.isTime())
        return range.toTimeLabel(value);
    const Interval limits = range.getLimits();
    return YDouble::toLabel(range.snapZero(value, zeroDigits), range.getTickPrecision(), limits.low, limits.high);
}

QString endLabel(const YRange& range, double value)
{
    return !range.isTime() && range.snapZero(value, zeroDigits) == 0.0 ? "0.0" : tickLabel(range, value);
}

/// Only the screen shows a drag.
MarkerDrag markerDragOn(const YGraphics& g, const YGraphStack* stack)
{
    return stack && g.getMedium() == YMedium::Screen ? stack->getMarkerDrag() : MarkerDrag();
}

} // namespace

QString YGraphPanel::toLabel(double value, int digits, double low, double high, bool isX) const
{
    if (!std::isfinite(value))
        return {};
    return isX && xRange().isTime() ? xRange().toTimeLabel(value) : YDouble::toLabel(value, digits, low, high);
}

QString YGraphPanel::toLabelFixed(double value, int digits, double low, double high, bool isX) const
{
    if (!std::isfinite(value) || (isX && xRange().isTime()))
        return toLabel(value, digits, low, high, isX);
    return YDouble::toLabelFixed(value, digits, low, high);
}

QFont YGraphPanel::getLabelFont()
{
    return YLabel::getFont();
}

QColor YGraphPanel::getLineColor() const
{
    return getOption(YGraphOption::InvertColors) ? colors::white : colors::black;
}

std::vector<double> YGraphPanel::getXTicks() const
{
    return ticksOf(xRange(), m_plot.width(), m_minimumTickSpacing.width());
}

std::vector<double> YGraphPanel::getYTicks() const
{
    return ticksOf(yRange(), m_plot.height(), m_minimumTickSpacing.height());
}

void YGraphPanel::paint(YGraphics& g)
{
    YPanel::paint(g);
    fillPlot(g);
}

void YGraphPanel::fillPlot(YGraphics& g) const
{
    if (m_plot.isEmpty())
        return;
    const QColor light = isActive() && !g.isPrinting() ? activePlotColor : colors::window;
    g.fillRect(m_plot, getOption(YGraphOption::InvertColors) ? colors::black : light);
}

void YGraphPanel::drawPlotEdge(YGraphics& g, const QColor& color) const
{
    g.setColor(color, inFocus(this) && !g.isPrinting() ? focusEdgeWidth : 1);
    g.drawLine(m_plot.left, m_plot.top, m_plot.left, m_plot.bottom);
}

void YGraphPanel::drawXAxis(YGraphics& g) const
{
    const int unit = getUnitSize();
    const int labelTop = m_plot.bottom + unit / 4;
    const auto drawLabel = [&](const QString& text, int x) {
        g.drawString(text.trimmed(), {x, labelTop}, Qt::AlignHCenter | Qt::AlignTop);
    };
    g.setColor(colors::black);
    g.setFont(getLabelFont());

    const std::vector<double> ticks = getXTicks();
    for (const double tick : ticks) {
        const int x = m_plot.left + toLogicalX(tick);
        g.drawLine(x, m_plot.bottom, x, labelTop);
    }

    const double distance = gridDistance(xRange(), m_plot.width());
    if (distance < unit) {
        drawLabel(endLabel(xRange(), xRange().getMinimum()), m_plot.left);
        drawLabel(endLabel(xRange(), xRange().getMaximum()), m_plot.right);
    } else if (!ticks.empty()) {
        // The labels at the ends are the longest. Ticks are skipped until such labels keep apart.
        int spacing = xRange().isTime() ? 2 * unit : std::max(xRange().getPrecision(), 4) * unit / 2;
        for (const double tick : {ticks.front(), ticks.back()})
            spacing = std::max(spacing, g.computeTextBounds(tickLabel(xRange(), tick)).width() + unit / 4);
        const auto stride = static_cast<std::size_t>(std::ceil(spacing / distance));
        for (std::size_t index = 0; index < ticks.size(); index += stride)
            drawLabel(tickLabel(xRange(), ticks[index]), m_plot.left + toLogicalX(ticks[index]));
    }
    g.dispose();
}

void YGraphPanel::drawYAxis(YGraphics& g) const
{
    const int unit = getUnitSize();
    const int tickStart = m_plot.left - unit / 4;
    const auto drawLabel = [&](const QString& text, int y) {
        g.drawString(text, {tickStart - 1, y}, Qt::AlignRight | Qt::AlignVCenter);
    };
    g.setColor(colors::black);
    g.setFont(getLabelFont());

    const bool labelsFit = gridDistance(yRange(), m_plot.height()) >= unit * 2 / 3;
    for (const double tick : getYTicks()) {
        const int y = m_plot.top + toLogicalY(tick);
        g.drawLine(tickStart, y, m_plot.left, y);
        if (labelsFit)
            drawLabel(tickLabel(yRange(), tick), y);
    }
    if (!labelsFit) {
        drawLabel(endLabel(yRange(), yRange().getMinimum()), m_plot.bottom);
        drawLabel(endLabel(yRange(), yRange().getMaximum()), m_plot.top);
    }
    g.dispose();
}

void YGraphPanel::drawVerticalLine(YGraphics& g, double x) const
{
    const int column = m_plot.left + toLogicalX(x);
    if (column >= m_plot.left && column <= m_plot.right)
        g.drawLine(column, m_plot.top, column, m_plot.bottom);
}

void YGraphPanel::drawHorizontalLine(YGraphics& g, double y) const
{
    const int row = m_plot.top + toLogicalY(y);
    if (row >= m_plot.top && row <= m_plot.bottom)
        g.drawLine(m_plot.left, row, m_plot.right, row);
}

void YGraphPanel::drawXGrid(YGraphics& g) const
{
    g.setColor(getOption(YGraphOption::InvertColors) ? invertedGridColor : gridColor);
    for (const double tick : getXTicks())
        drawVerticalLine(g, tick);
}

void YGraphPanel::drawYGrid(YGraphics& g) const
{
    g.setColor(getOption(YGraphOption::InvertColors) ? invertedGridColor : gridColor);
    for (const double tick : getYTicks())
        drawHorizontalLine(g, tick);
}

void YGraphPanel::drawXIntercept(YGraphics& g) const
{
    g.setColor(getLineColor());
    drawVerticalLine(g, getXIntercept());
}

void YGraphPanel::drawYIntercept(YGraphics& g) const
{
    g.setColor(getLineColor());
    drawHorizontalLine(g, getYIntercept());
}

void YGraphPanel::drawMarkers(YGraphics& g) const
{
    const auto drawMarker = [&](bool shown, double position, const QColor& color) {
        if (shown && xRange().contains(position)) {
            g.setColor(color, 0, YGraphics::Dot);
            drawVerticalLine(g, position);
        }
    };
    const MarkerDrag drag = markerDragOn(g, getStack());
    drawMarker(isMarkerXEnabled() && !drag.movesX, getMarkerXPosition(), markerXColor);
    drawMarker(isMarkerOEnabled() && !drag.movesO, getMarkerOPosition(), markerOColor);
}

void YGraphPanel::drawTrigger(YGraphics& g) const
{
    if (!xRange().contains(getTriggerPosition()))
        return;
    g.setColor(getOption(YGraphOption::InvertColors) ? colors::white : triggerColor, 1, YGraphics::Dot);
    drawVerticalLine(g, getTriggerPosition());
}

void YGraphPanel::drawInverted(YGraphics& g, const std::function<void(YGraphics&)>& draw) const
{
    if (!isVisible())
        return;
    YGraphics inverting(g);
    inverting.setColor(getLineColor());
    inverting.setMode(YGraphics::Mode::Invert);
    draw(inverting);
}

void YGraphPanel::drawHorzHair(YGraphics& g, QPoint point) const
{
    if (m_plot.contains(point))
        drawInverted(g, [&](YGraphics& hair) { hair.drawLine(m_plot.left, point.y(), m_plot.right, point.y()); });
}

void YGraphPanel::drawVertHair(YGraphics& g, QPoint point) const
{
    if (m_plot.contains(point))
        drawInverted(g, [&](YGraphics& hair) { hair.drawLine(point.x(), m_plot.top, point.x(), m_plot.bottom); });
}

void YGraphPanel::drawVertHair(double x) const
{
    if (const std::unique_ptr<YGraphics> g = getGraphics(0))
        drawInverted(*g, [&](YGraphics& hair) { drawVerticalLine(hair, x); });
}

void YGraphPanel::drawTracker(YGraphics& g, const YRect& rect, Tracker mode) const
{
    if (mode == Tracker::XOnly) {
        drawVertHair(g, {rect.left, m_plot.top});
        drawVertHair(g, {rect.right, m_plot.top});
    } else if (mode == Tracker::YOnly) {
        drawHorzHair(g, {m_plot.left, rect.top});
        drawHorzHair(g, {m_plot.left, rect.bottom});
    } else if (mode == Tracker::Both && !isCrossHairEnabled()) {
        drawInverted(g, [&](YGraphics& outline) { outline.drawRect(rect); });
    }
}

void YGraphPanel::drawBand(YGraphics& g) const
{
    YRect covered = m_band.normalized();
    if (m_tracker == Tracker::XOnly)
        covered = {covered.left, m_plot.top, covered.right, m_plot.bottom};
    else if (m_tracker == Tracker::YOnly)
        covered = {m_plot.left, covered.top, m_plot.right, covered.bottom};
    covered = covered.intersected(m_plot);
    if (covered.isEmpty())
        return;

    QColor tint = colors::accent;
    tint.setAlpha(bandOpacity);
    g.fillRect(covered, tint);
    drawTracker(g, covered, m_tracker);
}

void YGraphPanel::drawCrossHair(YGraphics& g, QPoint point) const
{
    drawHorzHair(g, point);
    drawVertHair(g, point);
    drawCrossHairText(g, point);
}

void YGraphPanel::drawCrossHairText(YGraphics& g, QPoint point) const
{
    const int unit = getUnitSize();
    const QString text = getCrossHairText(point);
    g.dispose();
    const QSize size = g.computeTextBounds(text).grown(readoutPadding).size();

    // Above and to the right of the point, unless the graph would cut it off there.
    YRect box({point.x() + unit / 2, point.y() - unit / 4 - size.height()}, size);
    if (box.right > getClientRect().right)
        box = box.translated(-size.width() - unit, 0);
    if (box.top < getClientRect().top)
        box = box.translated(0, size.height() + unit / 2);

    g.fillRect(box, colors::toolTipBackground);
    g.setColor(colors::toolTipText);
    g.drawRect(box);
    g.drawParagraph(text, box.shrunk(YRect(readoutPadding, readoutPadding, 0, 0)));
}

void YGraphPanel::paintAll(YGraphics& g)
{
    YPanel::paintAll(g);
    if (!isShowing() || g.getMedium() != YMedium::Screen)
        return;

    YGraphics overlay(g);
    overlay += getLocation();
    overlay.clipRect(getExtents());
    // The drag takes its hairs away by drawing them again, so they have to outlast a repaint.
    for (const double x : markerDragOn(g, getStack()).hairs)
        drawInverted(overlay, [&](YGraphics& hair) { drawVerticalLine(hair, x); });
    if (m_crossHair && m_plot.contains(*m_crossHair))
        drawCrossHair(overlay, *m_crossHair);
    else if (m_tracker != Tracker::None)
        drawBand(overlay);
}

} // namespace zek
