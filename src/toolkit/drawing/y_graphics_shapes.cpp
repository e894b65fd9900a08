// The lines, shapes and images of a drawing context.
#include "toolkit/drawing/y_graphics.h"

#include <QPainter>

#include <cmath>

namespace zek {
namespace {

/// From a unit's corner to its middle, through which a pen runs.
constexpr QPointF toMiddle(0.5, 0.5);
constexpr int stepsPerDegree = 16;
constexpr int hatchPitch = 4;

/// Smooths the edges of slanted and round shapes for as long as it lives. Reversible modes need hard edges.
class Smooth {
public:
    explicit Smooth(YGraphics& g, const QBrush& fill = Qt::NoBrush) : m_painter(g.painter())
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, g.getMode() == YGraphics::Mode::Copy);
        m_painter.setBrush(g.getMode() == YGraphics::Mode::Copy ? fill : QBrush());
        m_painter.translate(toMiddle);
    }
    ~Smooth() { m_painter.restore(); }

    QPainter* operator->() const { return &m_painter; }

private:
    QPainter& m_painter;
};

/// The box through whose edges the pen runs.
QRectF outlineOf(const YRect& rect)
{
    return QRectF(rect.normalized().toQRect()).adjusted(0, 0, -1, -1);
}

int toSteps(double degrees)
{
    return qRound(degrees * stepsPerDegree);
}

YRect sourceOrWhole(const QImage& image, const std::optional<YRect>& source)
{
    return source.value_or(YRect(QPoint(), image.deviceIndependentSize().toSize()));
}

/// Lines that cover `area` in a hatch.
std::vector<QLine> hatchLines(const YRect& area, YGraphics::Hatch hatch)
{
    using enum YGraphics::Hatch;
    std::vector<QLine> lines;
    const int height = area.height();
    if (hatch == Horizontal || hatch == Cross) {
        for (int y = area.top + hatchPitch / 2; y < area.bottom; y += hatchPitch)
            lines.emplace_back(area.left, y, area.right, y);
    }
    for (int x = area.left - height; x < area.right; x += hatchPitch) {
        if ((hatch == Vertical || hatch == Cross) && x >= area.left)
            lines.emplace_back(x, area.top, x, area.bottom);
        // The diagonals are cut to the area here, as not every viewer of a picture clips.
        const int from = std::max(area.left - x, 0);
        const int to = std::min(area.right - x, height);
        if (hatch == ForwardDiagonal || hatch == DiagonalCross)
            lines.emplace_back(x + from, area.top + from, x + to, area.top + to);
        if (hatch == BackwardDiagonal || hatch == DiagonalCross)
            lines.emplace_back(x + from, area.bottom - from, x + to, area.bottom - to);
    }
    return lines;
}

} // namespace

void YGraphics::drawPixel(int x, int y, const QColor& color)
{
    const double side = std::max(1.0, 1 / pixelsPerUnit());
    painter().fillRect(QRectF(x, y, side, side), color);
}

void YGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    if (x1 != x2 && y1 != y2) {
        Smooth(*this)->drawLine(x1, y1, x2, y2);
        return;
    }

    // Running backward, the end that is left out is the lower one.
    const int backward = x2 < x1 || y2 < y1 ? 1 : 0;
    const bool horizontal = y1 == y2;
    const int from = (horizontal ? std::min(x1, x2) : std::min(y1, y2)) + backward;
    const int length = std::abs(x2 - x1) + std::abs(y2 - y1);
    const int edge = (horizontal ? y1 : x1) - m_penWidth / 2;
    const double thickness = lineThickness();
    if (m_penStyle == Solid) {
        const QRectF bar = horizontal ? QRectF(from, edge, length, thickness) : QRectF(edge, from, thickness, length);
        painter().fillRect(bar, m_color);
    } else {
        const double middle = edge + thickness / 2;
        const double to = from + length - 0.5;
        painter().drawLine(horizontal ? QLineF(from, middle, to, middle) : QLineF(middle, from, middle, to));
    }
}

void YGraphics::drawLines(std::span<const QLine> lines)
{
    YGraphics scope(*this);
    QPainter& target = painter();
    QPen pen = target.pen();
    pen.setCapStyle(m_penStyle == Solid ? Qt::SquareCap : Qt::FlatCap);
    target.setPen(pen);
    if (pixelsPerUnit() != 1)
        target.translate(toMiddle);
    target.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void YGraphics::drawPolyline(std::span<const QPoint> points)
{
    Smooth(*this)->drawPolyline(points.data(), static_cast<int>(points.size()));
}

void YGraphics::drawRect(const YRect& rect)
{
    const YRect upright = rect.normalized();
    if (m_penStyle == Solid) {
        drawFrame(upright.grown(m_penWidth / 2), m_color, m_color, lineThickness());
        return;
    }
    const int right = upright.right - 1;
    const int bottom = upright.bottom - 1;
    drawLine(upright.left, upright.top, right, upright.top);
    drawLine(right, upright.top, right, bottom);
    drawLine(right, bottom, upright.left, bottom);
    drawLine(upright.left, bottom, upright.left, upright.top);
}

void YGraphics::drawFrame(const YRect& rect, const QColor& topLeft, const QColor& bottomRight, double thickness)
{
    if (rect.isEmpty())
        return;
    QPainter& target = painter();
    const QRectF box(rect.toQRect());
    const double across = box.width() - thickness;
    const double down = box.height() - thickness;
    if (across < thickness || down < thickness) {
        target.fillRect(box, bottomRight);
        return;
    }
    // No two sides overlap, or inverting would undo itself in the corners.
    target.fillRect(QRectF(box.left(), box.top(), across, thickness), topLeft);
    target.fillRect(QRectF(box.left(), box.top() + thickness, thickness, down - thickness), topLeft);
    target.fillRect(QRectF(box.left() + across, box.top(), thickness, down), bottomRight);
    target.fillRect(QRectF(box.left(), box.top() + down, box.width(), thickness), bottomRight);
}

void YGraphics::fillRect(const YRect& rect, const QColor& color)
{
    if (m_mode == Mode::Copy)
        painter().fillRect(rect.normalized().toQRect(), color);
}

void YGraphics::fillHatchedRect(const YRect& rect, const QColor& color, const QColor& background, Hatch hatch)
{
    if (m_mode != Mode::Copy)
        return;
    YGraphics hatching(*this);
    hatching.fillRect(rect, background);
    hatching.clipRect(rect);
    hatching.setColor(color);
    hatching.drawLines(hatchLines(rect.normalized(), hatch));
}

void YGraphics::fillShadedRect(const YRect& rect, const QColor& color)
{
    QColor half = color;
    half.setAlphaF(0.5F);
    fillRect(rect, half);
}

void YGraphics::draw3DRect(const YRect& rect, bool raised)
{
    if (m_mode != Mode::Copy) {
        drawRect(rect);
        return;
    }
    const QColor& lit = raised ? colors::buttonHighlight : colors::buttonShadow;
    const QColor& shaded = raised ? colors::buttonShadow : colors::buttonHighlight;
    drawFrame(rect.normalized(), lit, shaded, thicknessOf(1));
}

void YGraphics::drawMetalRect(const YRect& rect)
{
    // An etched groove: a sunken line with a raised one just inside it.
    const YRect outer = rect.normalized();
    const double thickness = thicknessOf(1);
    drawFrame(outer, colors::buttonShadow, colors::buttonHighlight, thickness);
    drawFrame(outer.shrunk(static_cast<int>(std::ceil(thickness))), colors::buttonHighlight, colors::buttonShadow,
              thickness);
}

void YGraphics::drawOval(const YRect& rect)
{
    Smooth(*this)->drawEllipse(outlineOf(rect));
}

void YGraphics::fillOval(const YRect& rect)
{
    Smooth(*this, m_color)->drawEllipse(outlineOf(rect));
}

void YGraphics::draw3DOval(const YRect& rect, bool raised)
{
    if (m_mode != Mode::Copy) {
        drawOval(rect);
        return;
    }
    YGraphics rim(*this);
    rim.setColor(raised ? colors::buttonHighlight : colors::buttonShadow);
    rim.drawArc(rect, -45, 180);
    rim.setColor(raised ? colors::buttonShadow : colors::buttonHighlight);
    rim.drawArc(rect, 135, 180);
}

void YGraphics::drawArc(const YRect& rect, double start, double sweep)
{
    Smooth(*this)->drawArc(outlineOf(rect), toSteps(std::min(start, start + sweep)), toSteps(std::abs(sweep)));
}

void YGraphics::drawPie(const YRect& rect, double start, double sweep)
{
    Smooth(*this, m_color)->drawPie(outlineOf(rect), toSteps(start), toSteps(sweep));
}

void YGraphics::drawChord(const YRect& rect, double start, double sweep)
{
    Smooth(*this, m_color)->drawChord(outlineOf(rect), toSteps(start), toSteps(sweep));
}

void YGraphics::fillTriangle(QPoint first, QPoint second, QPoint third)
{
    fillPolygon(std::array{first, second, third});
}

void YGraphics::fillPolygon(std::span<const QPoint> points)
{
    Smooth(*this, m_color)->drawPolygon(points.data(), static_cast<int>(points.size()), Qt::WindingFill);
}

void YGraphics::drawImage(const QImage& image, const std::optional<YRect>& source, QPoint point)
{
    drawImage(image, source, YRect(point, sourceOrWhole(image, source).size()));
}

void YGraphics::drawImage(const QImage& image, const std::optional<YRect>& source, const YRect& destination)
{
    if (image.isNull())
        return;
    const double ratio = image.devicePixelRatio();
    const QRectF pixels = QTransform::fromScale(ratio, ratio).mapRect(QRectF(sourceOrWhole(image, source).toQRect()));
    YGraphics scope(*this);
    painter().setRenderHint(QPainter::SmoothPixmapTransform);
    painter().drawImage(QRectF(destination.toQRect()), image, pixels);
}

void YGraphics::drawMask(const QImage& mask, const std::optional<YRect>& source, QPoint point, const QColor& color)
{
    QImage stencil = mask.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QList<QRgb> table = stencil.colorTable();
    for (QRgb& entry : table)
        entry = qGray(entry) < qGray(colors::midGray.rgb()) ? color.rgba() : qRgba(0, 0, 0, 0);
    stencil.setColorTable(table);
    drawImage(stencil.convertToFormat(QImage::Format_ARGB32), source, point);
}

} // namespace zek
