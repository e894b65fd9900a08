#include "toolkit/components/widgets/annotations/y_line.h"

#include "toolkit/drawing/y_graphics.h"

namespace zek {

namespace {

std::int64_t dot(QPoint a, QPoint b)
{
    return std::int64_t{a.x()} * b.x() + std::int64_t{a.y()} * b.y();
}

} // namespace

YLine::YLine()
{
    setStretch(DiagonalPads);
}

std::int64_t YLine::proximity(QPoint point) const
{
    const YRect bounds = getBounds();
    const QPoint line = bounds.bottomRight() - bounds.topLeft();
    const QPoint fromStart = point - bounds.topLeft();
    const QPoint fromEnd = point - bounds.bottomRight();
    if (dot(fromStart, line) <= 0)
        return dot(fromStart, fromStart);
    if (dot(fromEnd, line) >= 0)
        return dot(fromEnd, fromEnd);

    // Squared as a real number: the lines of a graph that is zoomed far in would overflow even 64 bits.
    const auto cross = static_cast<double>(dot(fromStart, {line.y(), -line.x()}));
    return static_cast<std::int64_t>(cross * cross / static_cast<double>(dot(line, line)));
}

bool YLine::contains(QPoint point) const
{
    const int reach = getUnitSize() / 2;
    return YAnnotation::contains(point) && proximity(point) < reach * reach;
}

void YLine::paint(YGraphics& g)
{
    g.setColor(getAnnotationColor(), getAnnotationWidth());
    g.drawLine(getExtents().topLeft(), getExtents().bottomRight());
}

void YLine::paintXOR(YGraphics& g)
{
    g.setColor(colors::black, getAnnotationWidth());
    g.drawLine(getExtents().topLeft(), getExtents().bottomRight());
}

} // namespace zek
