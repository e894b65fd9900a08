// How the plot draws its grid, its pairs and its markers, and the readouts under the pointer.
#include "toolkit/plot/clipped_line.h"
#include "toolkit/plot/plot_mapping.h"
#include "toolkit/plot/polar_grid.h"
#include "toolkit/plot/y_plot_panel.h"

#include <ranges>

namespace zek {
namespace {

constexpr QColor markerXColor = fromColorRef(0xFF0000);
constexpr QColor markerOColor = fromColorRef(0x0000FF);
/// Half the sides.
constexpr int markerReach = 4;
constexpr int dotReach = 1;
constexpr int leastGlyphStep = 10;
constexpr int leastReadoutDigits = 2;
/// From this many samples on, a line is thinned to the strokes that add to the picture.
constexpr int crowdedSampleCount = 20'000;

YRect squareAbout(QPointF centre, int reach)
{
    return YRect(centre.toPoint(), QSize(0, 0)).grown(reach);
}

/// The samples [first, end) of a pair.
struct PairSamples {
    SampleArray x;
    SampleArray y;
    int first = 0;
    int end = 0;
};

/// Those of [from, to) that lie in the window, found by bisection so that the length of the curves costs nothing.
PairSamples samplesWithin(const YCurve& xCurve, const YCurve& yCurve, int from, int to, const Interval& window)
{
    const YCurve& shorter = xCurve.getSampleCount() < yCurve.getSampleCount() ? xCurve : yCurve;
    const SampleArray domain = shorter.getXData();
    const int count = shorter.getSampleCount();
    SampleArray x = xCurve.getYData();
    SampleArray y = yCurve.getYData();
    if (count < 2 || domain.isEmpty() || x.isEmpty() || y.isEmpty() || !window.isFinite())
        return {};

    to = to < 0 ? count : std::clamp(to, 1, count);
    from = std::clamp(from, 0, to - 1);
    const auto indices = std::views::iota(from, to);
    const int first = *std::ranges::lower_bound(indices, window.low, {}, [&](int i) { return domain.at(i); });
    const int end =
        *std::ranges::upper_bound(std::views::iota(first, to), window.high, {}, [&](int i) { return domain.at(i); });
    return {std::move(x), std::move(y), first, end};
}

/// Remembers strokes between whole units. It may forget one, which is then merely drawn twice.
class DrawnStrokes {
public:
    /// Notes the stroke; false when it is known already.
    bool add(QPoint from, QPoint to)
    {
        std::uint64_t key = 0;
        for (const int coordinate : {from.x(), from.y(), to.x(), to.y()})
            key = key << coordinateBits | static_cast<std::uint16_t>(coordinate);
        return std::exchange(m_keys[key * hashFactor >> (keyBits - slotBits)], key) != key;
    }

private:
    static constexpr int coordinateBits = 16;
    static constexpr int keyBits = 4 * coordinateBits;
    static constexpr int slotBits = 15;
    /// 2^64 over the golden ratio, which spreads similar keys over all slots.
    static constexpr std::uint64_t hashFactor = 0x9E37'79B9'7F4A'7C15;

    std::vector<std::uint64_t> m_keys = std::vector(1 << slotBits, ~std::uint64_t());
};

void drawDots(YGraphics& g, const PlotMapping& mapping, const PairSamples& samples)
{
    DrawnStrokes drawn;
    for (int index = samples.first; index < samples.end; ++index) {
        const QPointF point = mapping.toPoint(samples.x.at(index), samples.y.at(index));
        if (mapping.shows(point) && drawn.add(point.toPoint(), point.toPoint()))
            g.fillRect(squareAbout(point, dotReach));
    }
}

void drawLine(YGraphics& g, const PlotMapping& mapping, const PairSamples& samples)
{
    ClippedLine line(g, mapping.area());
    for (int index = samples.first; index < samples.end; ++index)
        line.lineTo(mapping.toPoint(samples.x.at(index), samples.y.at(index)));
}

/// A steady waveform goes round the same figure again and again; each stroke between two units is drawn only once.
void drawThinnedLine(YGraphics& g, const PlotMapping& mapping, const PairSamples& samples)
{
    constexpr QPointF gap(noValue, noValue);
    DrawnStrokes drawn;
    ClippedLine line(g, mapping.area());
    QPointF previous = gap;
    for (int index = samples.first; index < samples.end; ++index) {
        const QPointF point = mapping.toPoint(samples.x.at(index), samples.y.at(index));
        if (mapping.shows(previous) && mapping.shows(point)) {
            if (point.toPoint() == previous.toPoint())
                continue;
            if (!drawn.add(previous.toPoint(), point.toPoint()))
                line.lineTo(gap);
        }
        line.lineTo(point);
        previous = point;
    }
}

/// On the middle of the segment that leads to each sample whose index is a multiple of `step`.
void drawGlyphs(YGraphics& g, const PlotMapping& mapping, const PairSamples& samples, const YCurve& curve, int step)
{
    for (int index = (samples.first / step + 1) * step; index < samples.end; index += step) {
        const QPointF middle = mapping.toPoint(std::midpoint(samples.x.at(index - 1), samples.x.at(index)),
                                               std::midpoint(samples.y.at(index - 1), samples.y.at(index)));
        if (mapping.shows(middle))
            curve.drawGlyph(g, squareAbout(middle, YComponent::getUnitSize() / 4), curve.getLineColor());
    }
}

} // namespace

PlotMapping YPlotPanel::mapping() const
{
    return {getPlotRectangle(), getXRange(), getYRange()};
}

void YPlotPanel::paint(YGraphics& g)
{
    YGraphPanel::paint(g);
    if (!mapping().isValid())
        return;
    if (getType() != YPlotType::Polar)
        drawCartesianGrid(g);
    if (!g.contains(getPlotRectangle()))
        return;

    g.clipRect(getPlotRectangle());
    g.setFont(getLabelFont());
    if (getType() == YPlotType::Polar && isGridEnabled()) {
        const double reach = 2 * std::max(std::abs(xRange().getMinimum()), std::abs(xRange().getMaximum()));
        drawPolarGrid(g, mapping(), xRange().getGrid(), reach);
    }
    drawPairs(g, Pane::Secondary);
    drawPairs(g, Pane::Primary);
    drawMarkers(g);
}

void YPlotPanel::drawCartesianGrid(YGraphics& g) const
{
    if (isGridEnabled()) {
        drawXGrid(g);
        drawYGrid(g);
    }
    if (isTicksEnabled())
        drawTicks(g);
    if (isXInterEnabled())
        drawXIntercept(g);
    if (isYInterEnabled())
        drawYIntercept(g);
    drawInterceptLabels(g);
    drawXAxis(g);
    drawYAxis(g);
}

void YPlotPanel::drawTicks(YGraphics& g) const
{
    const YRect plot = getPlotRectangle();
    const int unit = getUnitSize();
    const double distance = xRange().getGrid() * mapping().scaleX();
    if (!(distance >= unit / 2) || !yRange().contains(getYIntercept()))
        return;

    const int row = plot.top + toLogicalY(getYIntercept());
    g.setColor(getLineColor());
    for (int tick = 1; roundToUnit(tick * distance) < plot.width(); ++tick) {
        const int column = plot.left + roundToUnit(tick * distance);
        g.drawLine(column, row - unit / 4, column, row + unit / 4);
    }
}

void YPlotPanel::drawInterceptLabels(YGraphics& g) const
{
    constexpr int gap = 3;
    const YRect plot = getPlotRectangle();
    const int column = plot.left + toLogicalX(getXIntercept());
    const int row = plot.top + toLogicalY(getYIntercept());
    const bool reachesLeft = plot.left <= column;
    const bool reachesRight = column <= plot.right;
    const bool reachesTop = plot.top <= row;
    const bool reachesBottom = row <= plot.bottom;
    g.setFont(getLabelFont());
    g.setColor(getLineColor());

    // With the origin near a corner, the names of the negative ends would lie on each other.
    const bool roomBelow = row + getUnitSize() <= plot.bottom;
    const bool roomOnLeft = plot.left + gap + g.computeTextBounds(u'-' + getYInterceptLabel()).width() <= column;

    if (isXInterEnabled() && reachesLeft && reachesRight) {
        if (reachesTop)
            g.drawString(u'+' + getXInterceptLabel(), {column + gap, plot.top}, Qt::AlignLeft | Qt::AlignTop);
        if (roomBelow)
            g.drawString(u'-' + getXInterceptLabel(), {column + gap, plot.bottom}, Qt::AlignLeft | Qt::AlignBottom);
    }
    if (isYInterEnabled() && reachesTop && reachesBottom) {
        const int right = plot.right - getUnitSize() / 2;
        if (roomOnLeft)
            g.drawString(u'-' + getYInterceptLabel(), {plot.left + gap, row}, Qt::AlignLeft | Qt::AlignBottom);
        if (reachesRight)
            g.drawString(u'+' + getYInterceptLabel(), {right, row}, Qt::AlignRight | Qt::AlignBottom);
    }
}

void YPlotPanel::drawPairs(YGraphics& g, Pane pane) const
{
    const bool secondary = pane == Pane::Secondary;
    for (const CurvePair& pair : pairs(pane)) {
        if (pair.isComplete())
            drawCurveSegments(g, *pair.x, *pair.y, 0, -1, secondary ? isSecondaryScatter() : isPrimaryScatter(),
                              secondary);
    }
}

void YPlotPanel::drawCurveSegments(YGraphics& g, const YCurve& xCurve, const YCurve& yCurve, int from, int to,
                                   bool scatter, bool secondary) const
{
    const PlotMapping map = mapping();
    if (!map.isValid())
        return;
    const PairSamples samples =
        samplesWithin(xCurve, yCurve, from, to, secondary ? findSecondaryZExtents() : getApertureWindow());

    g.setColor(xCurve.getLineColor(), xCurve.getLineWidth());
    if (scatter || getType() == YPlotType::Scatter) {
        drawDots(g, map, samples);
        return;
    }
    if (samples.end - samples.first < crowdedSampleCount)
        drawLine(g, map, samples);
    else
        drawThinnedLine(g, map, samples);
    if (getFlag(YGraphFlag::Glyphs)) {
        const int span = roundToUnit(std::trunc(yRange().getRangeSize()));
        drawGlyphs(g, map, samples, xCurve, std::max(leastGlyphStep, span / leastGlyphStep));
    }
}

void YPlotPanel::drawMarkers(YGraphics& g) const
{
    const auto drawMarker = [&](double position, const QString& name, const QColor& color) {
        const auto sample = m_plotSettings.aperture.contains(position) ? getMarkedSample(position) : std::nullopt;
        if (!sample || !apertureOver(getMarkedPair().domain).contains(sample->time))
            return;
        const QPointF point = mapping().toPoint(sample->x, sample->y);
        if (!mapping().shows(point))
            return;
        const YRect box = squareAbout(point, markerReach);
        g.setFont(getLabelFont());
        g.setColor(color);
        g.drawRect(box);
        g.drawString(name, box.topLeft(), Qt::AlignLeft | Qt::AlignBottom);
    };
    if (isMarkerXEnabled())
        drawMarker(getMarkerXPosition(), "X", markerXColor);
    if (isMarkerOEnabled())
        drawMarker(getMarkerOPosition(), "O", markerOColor);
}

QStringList YPlotPanel::readoutsAt(QPoint point, int extraDigits, const QString& separator) const
{
    const int xDigits = std::max(xRange().getPrecision() + extraDigits, leastReadoutDigits);
    const int yDigits = std::max(yRange().getPrecision() + extraDigits, leastReadoutDigits);
    const auto text = [this](double value, int digits, bool isX) {
        const auto [low, high] = isX ? getXRange() : getYRange();
        return isManualPrecision() ? toLabelFixed(value, getManualPrecision(), low, high, isX)
                                   : toLabel(value, digits, low, high, isX);
    };

    const double x = toRealX(point.x());
    const double y = toRealY(point.y());
    QStringList readouts{getXLabel() + separator + text(x, xDigits, true),
                         getYLabel() + separator + text(y, yDigits, false)};
    if (!getNormLabel().isEmpty())
        readouts.append(getNormLabel() + separator + text(std::hypot(x, y), std::max(xDigits, yDigits), false));
    return readouts;
}

QString YPlotPanel::getTooltipText(QPoint point) const
{
    if (!getPlotRectangle().contains(point) || isCrossHairEnabled() || !isToolTipEnabled())
        return YGraphPanel::getTooltipText(point);
    return readoutsAt(point, 0, ":\t").join(u'\n');
}

QString YPlotPanel::getCrossHairText(QPoint point) const
{
    const QString text = readoutsAt(point, 1, ": ").join(u' ');
    return getNormLabel().isEmpty() ? text + u' ' : text;
}

} // namespace zek
