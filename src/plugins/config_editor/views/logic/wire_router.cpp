#include "plugins/config_editor/views/logic/wire_router.h"

#include <cstdlib>

namespace zek::cfgedit {

using enum LogicBox;

const std::array<Wire, 15> logicWires{{
    {Input1, Inverter1, 50},
    {Input2, Inverter2, 50},
    {Input3, Inverter3, 50},
    {Input4, Inverter4, 50},
    {Input5, Inverter5, 50},
    {Inverter1, Gate1, 30},
    {Inverter2, Gate1, 70},
    {Gate1, Gate2, 30},
    {Inverter3, Gate2, 70},
    {Gate2, Gate3, 30},
    {Inverter4, Gate3, 70},
    {Gate3, Gate4, 30},
    {Inverter5, Gate4, 70},
    {Gate4, Delay, 50},
    {Delay, Output, 50},
}};

namespace {

/// The right edge as drawn: QRect's own right() is one pixel short of it.
int rightEdge(const QRect& box)
{
    return box.x() + box.width();
}

QRect line(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
}

} // namespace

std::vector<WireSegment> routeWires(const std::array<QRect, static_cast<int>(LogicBox::count)>& boxes)
{
    std::vector<WireSegment> segments;
    for (int number = 0; number < std::ssize(logicWires); ++number) {
        const Wire& wire = logicWires[number];
        const QRect& source = boxes[static_cast<int>(wire.from)];
        const QRect& target = boxes[static_cast<int>(wire.to)];
        const int xs = rightEdge(source);
        const int xt = target.x();
        const int ys = source.y() + source.height() / 2;
        const int yt = target.y() + target.height() * wire.entryPercent / 100;
        const auto add = [&](int x1, int y1, int x2, int y2) { segments.push_back({line(x1, y1, x2, y2), number}); };

        if (std::abs(ys - yt) < 3) {
            add(xs, (ys + yt) / 2, xt, (ys + yt) / 2);
            continue;
        }
        const int xm = (xs + xt) / 2;
        if (xm >= xs + 5) {
            add(xs, ys, xm, ys);
            add(xm, ys, xm, yt);
            add(xm, yt, xt, yt);
            continue;
        }
        const int xa = xs + 5;
        const int xb = xt - 5;
        const int ymid = (ys + yt) / 2;
        add(xs, ys, xa, ys);
        add(xa, ys, xa, ymid);
        add(xa, ymid, xb, ymid);
        add(xb, ymid, xb, yt);
        add(xb, yt, xt, yt);
    }
    return segments;
}

QRect clickArea(const QRect& segment)
{
    QRect area = segment.height() == 0 ? segment.adjusted(0, -2, 0, 2) : segment.adjusted(-2, 0, 2, 0);
    // The segment's far edge is its right or bottom line; one pixel more makes the line itself part of the area.
    return QRect(area.topLeft(), area.size() + QSize(1, 1));
}

} // namespace zek::cfgedit
