#include "plugins/config_editor/views/logic/gate_symbols.h"

#include "config_model/functions/logic_cfg.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace zek::cfgedit {

using namespace voran;

namespace {

/// The button's frame in the coordinates that the symbols are drawn in; right and bottom lie outside the button.
struct Frame {
    explicit Frame(const QRect& button)
        : left(button.x()), top(button.y()), right(button.x() + button.width()), bottom(button.y() + button.height())
    {
        const int inset = width() * 5 / 100;
        workLeft = left + inset;
        workTop = top + inset;
        workWidth = width() - 2 * inset;
        workHeight = height() - 2 * inset;
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int X(int k, int of = 30) const { return workLeft + workWidth * k / of; }
    int Y(int k) const { return workTop + workHeight * k / 20; }
    int P(int percent) const { return top + height() * percent / 100; }

    int left, top, right, bottom;
    int workLeft, workTop, workWidth, workHeight;
};

/// The angle, in sixteenths of a degree counterclockwise from three o'clock, at which the ray from the centre of the
/// box through the point meets the ellipse.
int arcAngle(const QRectF& box, QPointF point)
{
    const QPointF centre = box.center();
    const double rx = std::max(box.width() / 2, 1.0);
    const double ry = std::max(box.height() / 2, 1.0);
    const double radians = std::atan2(-(point.y() - centre.y()) / ry, (point.x() - centre.x()) / rx);
    return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
}

/// An elliptic arc drawn counterclockwise from the ray through `from` to the ray through `to`; a whole ellipse when
/// the two rays meet.
void arc(QPainter& painter, int l, int t, int r, int b, QPoint from, QPoint to)
{
    const QRectF box(QPointF(l, t), QPointF(r, b));
    const int start = arcAngle(box, from);
    int span = (arcAngle(box, to) - start) % (360 * 16);
    if (span <= 0)
        span += 360 * 16;
    painter.drawArc(box.normalized(), start, span);
}

void polyline(QPainter& painter, std::initializer_list<QPoint> points)
{
    painter.drawPolyline(QPolygon(QList<QPoint>(points)));
}

void inputLeads(QPainter& painter, const Frame& f)
{
    polyline(painter, {{f.left, f.P(30)}, {f.X(5), f.P(30)}});
    polyline(painter, {{f.left, f.P(70)}, {f.X(5), f.P(70)}});
}

void outputLead(QPainter& painter, const Frame& f, QPoint from)
{
    polyline(painter, {from, {f.right, f.P(50)}});
}

void bubble(QPainter& painter, const Frame& f, int x1, int x2)
{
    arc(painter, f.X(x1), f.Y(8), f.X(x2), f.Y(12), {f.X(x2), f.Y(10)}, {f.X(x1), f.Y(10)});
    arc(painter, f.X(x1), f.Y(8), f.X(x2), f.Y(12), {f.X(x1), f.Y(10)}, {f.X(x2), f.Y(10)});
}

void andBody(QPainter& painter, const Frame& f, int arcLeft, int arcRight, int middle)
{
    arc(painter, f.X(arcLeft), f.Y(2), f.X(arcRight), f.Y(18), {f.X(middle), f.Y(18)}, {f.X(middle), f.Y(2)});
    polyline(painter, {{f.X(middle), f.Y(2)}, {f.X(5), f.Y(2)}, {f.X(5), f.Y(18)}, {f.X(middle), f.Y(18)}});
}

void orBack(QPainter& painter, const Frame& f)
{
    arc(painter, f.X(-10), f.Y(-1), f.X(6), f.Y(21), {f.X(4), f.Y(18)}, {f.X(5), f.Y(0)});
}

void exclusiveBack(QPainter& painter, const Frame& f)
{
    arc(painter, f.X(-7), f.Y(-1), f.X(9), f.Y(21), {f.X(7), f.Y(18)}, {f.X(8), f.Y(0)});
}

/// The two curves that meet at the gate's tip; `right` is where their boxes end and `tip` where they meet.
void orFront(QPainter& painter, const Frame& f, int right, int tip, QPoint upperEnd, QPoint lowerStart)
{
    arc(painter, f.X(-14), f.Y(2), f.X(right), f.Y(23), {f.X(tip), f.Y(10)}, upperEnd);
    arc(painter, f.X(-14), f.Y(-3), f.X(right), f.Y(18), lowerStart, {f.X(tip), f.Y(10)});
}

/// The triangle and bubble of an inverter inside the button; gives its input point.
QPoint inverterBody(QPainter& painter, const Frame& f)
{
    const int vLeft = f.left + f.width() * 25 / 100;
    const int vRight = f.right - f.width() * 25 / 100;
    const int vTop = f.top + f.width() * 15 / 100;
    const int vBottom = f.bottom - f.width() * 15 / 100;
    const int middle = (vTop + vBottom) / 2;
    polyline(painter, {{vLeft, vTop}, {vRight - 8, middle}, {vLeft, vBottom}, {vLeft, vTop}});
    arc(painter, vRight - 8, middle - 4, vRight, middle + 4, {vRight, middle}, {vRight - 8, middle});
    arc(painter, vRight - 8, middle - 4, vRight, middle + 4, {vRight - 8, middle}, {vRight, middle});
    polyline(painter, {{vRight, middle}, {f.right, middle}});
    return {vLeft, middle};
}

void passThrough(QPainter& painter, const Frame& f, int fromPercent)
{
    polyline(painter,
             {{f.left, f.P(fromPercent)}, {f.X(15), f.P(fromPercent)}, {f.X(15), f.P(50)}, {f.right, f.P(50)}});
}

void notGate(QPainter& painter, const Frame& f, int fromPercent)
{
    const QPoint input = inverterBody(painter, f);
    const int m = (f.left + input.x()) / 2;
    polyline(painter, {{f.left, f.P(fromPercent)}, {m, f.P(fromPercent)}, {m, input.y()}, input});
}

} // namespace

void drawGate(QPainter& painter, const QRect& button, int operation)
{
    const Frame f(button);
    switch (operation) {
    case cLogicCfg::And:
        inputLeads(painter, f);
        andBody(painter, f, 6, 26, 16);
        outputLead(painter, f, {f.X(26), f.Y(10)});
        break;
    case cLogicCfg::Nand:
        inputLeads(painter, f);
        andBody(painter, f, 4, 22, 13);
        bubble(painter, f, 22, 28);
        outputLead(painter, f, {f.X(28), f.Y(10)});
        break;
    case cLogicCfg::Or:
        inputLeads(painter, f);
        orBack(painter, f);
        orFront(painter, f, 28, 28, {f.X(3), f.Y(0)}, {f.X(3), f.Y(20)});
        outputLead(painter, f, {f.X(55, 60), f.Y(10)});
        break;
    case cLogicCfg::Nor:
        inputLeads(painter, f);
        orBack(painter, f);
        orFront(painter, f, 24, 30, {f.X(3), f.Y(0)}, {f.X(3), f.Y(20)});
        bubble(painter, f, 23, 29);
        outputLead(painter, f, {f.X(59, 60), f.Y(10)});
        break;
    case cLogicCfg::Xor:
        inputLeads(painter, f);
        orBack(painter, f);
        exclusiveBack(painter, f);
        orFront(painter, f, 28, 28, {f.X(6), f.Y(0)}, {f.X(8), f.Y(19)});
        outputLead(painter, f, {f.X(55, 60), f.Y(10)});
        break;
    case cLogicCfg::Xnor:
        inputLeads(painter, f);
        orBack(painter, f);
        exclusiveBack(painter, f);
        orFront(painter, f, 24, 30, {f.X(6), f.Y(0)}, {f.X(8), f.Y(19)});
        bubble(painter, f, 23, 29);
        outputLead(painter, f, {f.X(59, 60), f.Y(10)});
        break;
    case cLogicCfg::OnlyA:
        passThrough(painter, f, 30);
        break;
    case cLogicCfg::OnlyB:
        passThrough(painter, f, 70);
        break;
    case cLogicCfg::NotA:
        notGate(painter, f, 30);
        break;
    case cLogicCfg::NotB:
        notGate(painter, f, 70);
        break;
    default:
        painter.drawRect(QRect(QPoint(f.left + 20, f.top + 20), QPoint(f.right - 21, f.bottom - 21)));
        break;
    }
}

void drawInverter(QPainter& painter, const QRect& button, bool inverted)
{
    const Frame f(button);
    if (!inverted) {
        const int middle = (f.top + f.bottom) / 2;
        polyline(painter, {{f.left, middle}, {f.right, middle}});
        return;
    }
    const QPoint input = inverterBody(painter, f);
    polyline(painter, {{f.left, input.y()}, input});
}

} // namespace zek::cfgedit
