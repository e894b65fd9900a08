#include "toolkit/graph/curves/waveform.h"

#include "toolkit/graph/data/sample_columns.h"
#include "toolkit/graph/data/y_record_producer.h"

#include <QPainter>

#include <algorithm>

namespace zek {
namespace {

/// Up to this many samples to a pixel, the line runs through their exact places and is smoothed.
constexpr int smoothDensity = 12;
/// Columns to a logical unit where there are no pixels: fine enough for paper, and it bounds the size of the file.
constexpr double vectorResolution = 3.0;
/// In logical units.
constexpr int dotSize = 3;
constexpr int overdraw = 12;
/// In columns: just enough that rounding loses no value at a limit.
constexpr double pictureOverdraw = 0.5;

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

/// Whether the point lies on a rise or a fall no wider than a pixel, which looks the same without it.
bool liesOnSlope(QPointF before, QPointF point, QPointF after)
{
    return after.x() - before.x() <= 1.0 && isFinite(before) && isFinite(after) &&
           (point.y() - before.y()) * (after.y() - point.y()) >= 0.0;
}

/// The part of the line whose x lies within the limits.
std::optional<QLineF> clippedAcross(const QLineF& line, const Interval& limits)
{
    if (std::max(line.x1(), line.x2()) < limits.low || std::min(line.x1(), line.x2()) > limits.high)
        return std::nullopt;
    const auto pulledIn = [&](QPointF end) {
        const double x = std::clamp(end.x(), limits.low, limits.high);
        return x == end.x() ? end : QPointF(x, line.y1() + (x - line.x1()) / line.dx() * line.dy());
    };
    return QLineF(pulledIn(line.p1()), pulledIn(line.p2()));
}

std::optional<QLineF> clippedDown(const QLineF& line, const Interval& limits)
{
    const auto transposed = [](const QLineF& of) { return QLineF(of.p1().transposed(), of.p2().transposed()); };
    const auto clipped = clippedAcross(transposed(line), limits);
    return clipped ? std::optional(transposed(*clipped)) : std::nullopt;
}

/// Collects the shapes of one waveform in pixels, cut to a little more than the plot, and then paints them at once.
class Shapes {
public:
    Shapes(const Waveform& waveform, QSizeF size, double margin)
        : m_waveform(waveform), m_height(size.height()), m_xScale(size.width() / spanOf(waveform.x)),
          m_yScale(size.height() / spanOf(waveform.y)), m_across(widened(size.width(), margin)),
          m_down(widened(size.height(), margin)), m_zeroLevel(limited(std::round(toY(0.0))))
    {
    }

    void addEverySample(const YRecordProducer& record, SampleSpan span)
    {
        const SampleArray domain = record.getXData();
        const SampleArray values = record.getYData();
        const auto pointAt = [&](int index) {
            return QPointF((domain.at(index) - m_waveform.x.low) * m_xScale, toY(values.at(index)));
        };
        QPointF previous(noValue, noValue);
        for (int index = span.first; index < span.end; ++index) {
            const QPointF point = pointAt(index);
            if (!hasDots() && index + 1 < span.end && liesOnSlope(previous, point, pointAt(index + 1)))
                continue;
            addStep(previous, point);
            previous = point;
        }
    }

    void addColumns(const YRecordProducer& record, SampleSpan span)
    {
        const SampleArray values = record.getYData();
        const auto rowOf = [this](double value) { return m_height - std::floor(m_height - toY(value) + 0.5); };
        QPointF previous(noValue, noValue);
        for (const SampleColumn& column : gatherColumns(record, span, m_waveform.x.low, m_xScale)) {
            const QPointF entry(column.pixel, rowOf(values.at(column.samples.first)));
            Interval rows{rowOf(column.extremes.high), rowOf(column.extremes.low)};
            if (hasLine() && entry.x() == previous.x() + 1 && isFinite(entry)) {
                // The step from the column before is drawn as part of this one, up to the row beside its last.
                const double reach = previous.y() + std::clamp(entry.y() - previous.y(), -1.0, 1.0);
                rows.unite({reach, reach});
                addDot(entry);
            } else {
                addStep(previous, entry);
            }
            addBar(column.pixel, rows);
            previous = {column.pixel, rowOf(values.at(column.samples.end - 1))};
        }
        endRun();
    }

    void paint(QPainter& painter, const QPen& pen, double dotPixels) const
    {
        painter.setPen(pen);
        painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));

        // Smoothing would show the seams between neighbouring areas.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(pen.color());
        painter.drawRects(m_blocks.data(), static_cast<int>(m_blocks.size()));
        for (const QPolygonF& area : m_areas)
            painter.drawPolygon(area);
        for (const QPointF& dot : m_dots)
            painter.fillRect(QRectF(dot - QPointF(dotPixels, dotPixels) / 2, QSizeF(dotPixels, dotPixels)),
                             pen.color());
    }

private:
    static Interval widened(double length, double margin) { return {-margin, length + margin}; }
    static double spanOf(const Interval& limits) { return limits.width() > 0.0 ? limits.width() : 1.0; }

    bool hasLine() const { return m_waveform.style != Waveform::Point; }
    bool hasDots() const { return m_waveform.style == Waveform::Point || m_waveform.style == Waveform::LinePoint; }
    bool hasArea() const { return m_waveform.style == Waveform::Area; }
    double toY(double value) const { return m_height - (value - m_waveform.y.low) * m_yScale; }
    double limited(double y) const { return std::clamp(y, m_down.low, m_down.high); }

    void addDot(QPointF point)
    {
        if (hasDots() && m_across.contains(point.x()) && m_down.contains(point.y()))
            m_dots.push_back(point);
    }

    void addBar(double x, Interval rows)
    {
        if (!rows.isFinite() || !m_across.contains(x))
            return;
        if (hasArea())
            rows.unite({m_zeroLevel, m_zeroLevel});
        if (rows.high < m_down.low || rows.low > m_down.high)
            return;

        const QRectF bar(QPointF(x, limited(rows.low)), QPointF(x, limited(rows.high)));
        if (m_run && m_run->right() == x - 1 && m_run->top() == bar.top() && m_run->height() == bar.height()) {
            m_run->setRight(x);
        } else {
            endRun();
            m_run = bar;
        }
    }

    /// A steady waveform gives runs of equal bars, which are quicker to paint as one block.
    void endRun()
    {
        if (!m_run)
            return;
        if (m_run->width() > 0 && m_run->height() > 0)
            m_blocks.push_back(*m_run);
        else
            m_lines.emplace_back(m_run->topLeft(), m_run->bottomRight());
        m_run.reset();
    }

    void addStep(QPointF from, QPointF to)
    {
        addDot(to);
        if (!hasLine() || !isFinite(from) || !isFinite(to))
            return;
        const auto line = clippedAcross({from, to}, m_across);
        if (!line)
            return;
        const auto visible = clippedDown(*line, m_down);
        if (visible)
            m_lines.push_back(*visible);
        if (!hasArea())
            return;

        QPolygonF area{{line->x1(), m_zeroLevel}, {line->x1(), limited(line->y1())}};
        if (visible)
            area << visible->p1() << visible->p2();
        m_areas.push_back(area << QPointF(line->x2(), limited(line->y2())) << QPointF(line->x2(), m_zeroLevel));
    }

    const Waveform& m_waveform;
    double m_height;
    double m_xScale;
    double m_yScale;
    Interval m_across;
    Interval m_down;
    double m_zeroLevel;
    std::optional<QRectF> m_run;
    std::vector<QRectF> m_blocks;
    std::vector<QLineF> m_lines;
    std::vector<QPolygonF> m_areas;
    std::vector<QPointF> m_dots;
};

} // namespace

void Waveform::draw(YGraphics& g, const YRect& rect, const YRecordProducer& record, int first, int end) const
{
    const SampleSpan span = visibleSamples(record, x, first, end);
    if (record.getSampleCount() < 2 || span.size() < 1 || rect.isEmpty() || !x.isFinite() || !y.isFinite())
        return;

    YGraphics scope(g);
    scope.setColor(color, lineWidth);
    QPainter& painter = scope.painter();
    const bool onScreen = g.getMedium() == YMedium::Screen;
    const QTransform toDevice = painter.deviceTransform();
    const double xScale = onScreen ? toDevice.m11() : vectorResolution;
    const double yScale = onScreen ? toDevice.m22() : vectorResolution;
    const QSizeF size(rect.width() * xScale, rect.height() * yScale);

    // Not every viewer of a picture clips, so there the shapes end at the edges.
    Shapes shapes(*this, size, g.isMetaFile() ? pictureOverdraw : overdraw * xScale);
    const bool smooth = span.size() <= smoothDensity * size.width();
    if (smooth)
        shapes.addEverySample(record, span);
    else
        shapes.addColumns(record, span);

    QPen pen = painter.pen();
    pen.setWidthF(onScreen ? std::round(pen.widthF() * xScale) : pen.widthF() * xScale);
    pen.setCapStyle(onScreen ? Qt::SquareCap : Qt::RoundCap);

    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(1 / xScale, 1 / yScale);
    if (onScreen) {
        // Whole coordinates become whole pixels; a smoothed line has to run through their middles.
        const QPointF corner = toDevice.map(QPointF(rect.topLeft()));
        painter.translate(corner.toPoint() - corner + (smooth ? QPointF(0.5, 0.5) : QPointF(0.25, 0.25)));
        pen.setCosmetic(true);
    }
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    shapes.paint(painter, pen, dotSize * xScale);
    painter.restore();
}

} // namespace zek
