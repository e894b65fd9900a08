// The axis's scale and the glyphs that ride on it.
#include "toolkit/drawing/y_image.h"
#include "toolkit/graph/axis/marker_glyphs.h"
#include "toolkit/graph/axis/y_graph_axis.h"

namespace zek {
namespace {

constexpr int glyphTop = 2;
constexpr int endLabelIndent = 4;
/// The least room between two labels.
constexpr int labelGap = 6;
/// Digits of the visible width below which a grid value is labelled as zero.
constexpr int zeroDigits = 3;

int tickLength()
{
    return YComponent::getUnitSize() / 4;
}

YRect glyphAt(int left, int top)
{
    return markerGlyphs().getCellRect().translated(left, top + glyphTop);
}

void drawGlyph(YGraphics& g, const YRect& rect, int cell)
{
    if (!rect.isEmpty())
        markerGlyphs().drawCell(g, rect.topLeft(), cell);
}

/// How far sideways a label must go to clear the glyphs; nothing when that is more than `leeway`.
std::optional<int> shiftClearOf(const YRect& label, std::span<const YRect> glyphs, int leeway)
{
    for (int distance = 0; distance <= leeway; ++distance) {
        for (const int shift : {distance, -distance}) {
            const YRect place = label.translated(shift, 0).grown(2, 0);
            if (std::ranges::none_of(glyphs, [&](const YRect& glyph) { return glyph.intersects(place); }))
                return shift;
        }
    }
    return std::nullopt;
}

} // namespace

void YGraphAxis::paint(YGraphics& g)
{
    drawGrid(g);
    drawGlyph(g, triggerRect(), MarkerGlyph::Trigger);
    drawMarkers(g);
    drawArrows(g);
}

void YGraphAxis::drawGrid(YGraphics& g) const
{
    const auto drawTick = [&](double value, int length) {
        const int x = m_plot.left + toLogicalX(value);
        g.drawLine(x, m_plot.top, x, m_plot.top + length);
    };
    g.setColor(colors::windowText);
    g.setFont(YGraphics::fontOfHeight(4 * getUnitSize() / 5));
    g.drawLine(m_plot.left, m_plot.top, m_plot.right + 1, m_plot.top);

    const double step = m_range.getGrid();
    const double tickDistance = m_plot.width() / m_range.getRangeSize() * step;
    const std::vector<double> ticks = tickDistance >= tickLength() ? m_range.getGridValues() : std::vector<double>();
    for (const double value : ticks) {
        drawTick(value, tickLength());
        if (m_minorGrids && m_range.contains(value + step / 2))
            drawTick(value + step / 2, tickLength() / 2);
    }

    if (!ticks.empty()) {
        drawLabels(g, ticks, tickDistance);
    } else {
        drawTick(m_range.getMinimum(), tickLength());
        drawTick(m_range.getMaximum(), tickLength());
        drawEndLabels(g);
    }
}

void YGraphAxis::drawLabels(YGraphics& g, const std::vector<double>& ticks, double tickDistance) const
{
    const auto [low, high] = getRange();
    const int precision = m_range.getTickPrecision();
    QStringList texts;
    int widest = 0;
    for (const double value : ticks) {
        texts.append(toLabel(m_range.snapZero(value, zeroDigits), precision, low, high).trimmed());
        widest = std::max(widest, g.computeTextBounds(texts.last()).width());
    }

    // Labels neither touch each other nor peep out from under a glyph. One steps aside while it stays under its tick.
    const auto stride = std::max<qsizetype>(std::lround(std::ceil((widest + labelGap) / tickDistance)), 1);
    const int roomBeside = static_cast<int>(static_cast<double>(stride) * tickDistance - widest - labelGap) / 2;
    const int blankBehindPole = markerGlyphs().getCellWidth() / 2 - MarkerGlyph::poleOffset - 1;
    const std::array glyphs{markerRect(Marker::X).shrunk({0, 0, blankBehindPole, 0}),
                            markerRect(Marker::O).shrunk({blankBehindPole, 0, 0, 0}), triggerRect(), leftArrowRect(),
                            rightArrowRect()};
    for (qsizetype index = 0; index < texts.size(); index += stride) {
        const QPoint anchor(m_plot.left + toLogicalX(ticks[index]), m_plot.top + tickLength());
        const YRect bounds = g.computeTextBounds(texts[index]);
        const YRect place = bounds.translated(anchor.x() - bounds.width() / 2, anchor.y());
        if (const auto shift = shiftClearOf(place, glyphs, std::clamp(roomBeside, 0, bounds.width() / 2)))
            g.drawString(texts[index], anchor + QPoint(*shift, 0), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void YGraphAxis::drawEndLabels(YGraphics& g) const
{
    const auto [low, high] = getRange();
    const int precision = m_range.getPrecision();
    const int top = m_plot.top + tickLength();
    const Qt::Alignment centered = Qt::AlignHCenter | Qt::AlignTop;
    g.drawString(toLabel(low, precision, low, high), QPoint(m_plot.left + endLabelIndent, top), centered);
    g.drawString(toLabel(high, precision, low, high), QPoint(m_plot.right - endLabelIndent, top), centered);
}

void YGraphAxis::drawMarkers(YGraphics& g) const
{
    drawGlyph(g, markerRect(Marker::X), MarkerGlyph::X);
    drawGlyph(g, markerRect(Marker::O), MarkerGlyph::O);
}

void YGraphAxis::drawArrows(YGraphics& g) const
{
    const auto [low, high] = getRange();
    drawGlyph(g, leftArrowRect(), m_markerO < low ? MarkerGlyph::BothBeforeLeft : MarkerGlyph::XBeforeLeft);
    drawGlyph(g, rightArrowRect(), m_markerX > high ? MarkerGlyph::BothBeyondRight : MarkerGlyph::OBeyondRight);
}

YRect YGraphAxis::glyphRect(double position, int shift) const
{
    if (!m_range.contains(position))
        return {};
    return glyphAt(m_plot.left + toLogicalX(position) - markerGlyphs().getCellWidth() / 2 + shift, m_plot.top);
}

YRect YGraphAxis::markerRect(Marker marker) const
{
    if (marker == Marker::X)
        return isMarkerXEnabled() ? glyphRect(m_markerX, -MarkerGlyph::poleOffset) : YRect();
    return isMarkerOEnabled() ? glyphRect(m_markerO, MarkerGlyph::poleOffset) : YRect();
}

YRect YGraphAxis::triggerRect() const
{
    return isTriggerEnabled() ? glyphRect(m_trigger, 0) : YRect();
}

YRect YGraphAxis::leftArrowRect() const
{
    const bool shows =
        isMarkerXEnabled() && m_markerX < m_range.getMinimum() && (isMarkerOEnabled() || m_range.contains(m_markerO));
    return shows ? glyphAt(m_plot.left - 3 * markerGlyphs().getCellWidth() / 4 - 3, m_plot.top) : YRect();
}

YRect YGraphAxis::rightArrowRect() const
{
    const bool shows =
        isMarkerOEnabled() && m_markerO > m_range.getMaximum() && (isMarkerXEnabled() || m_range.contains(m_markerX));
    return shows ? glyphAt(m_plot.right - markerGlyphs().getCellWidth() / 4 - 2, m_plot.top) : YRect();
}

} // namespace zek
