// Focusing, moving, resizing and carrying a component with the mouse.
#include "toolkit/components/core/y_component.h"

#include "toolkit/base/values/y_integer.h"
#include "toolkit/components/core/y_container.h"
#include "toolkit/drawing/y_graphics.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

namespace zek {
namespace {

/// A drag that is over sooner was a slip of the hand.
constexpr int shortestDragMs = 50;

/// A resize pad; each side is -1 for the left or top edge, 1 for the right or bottom edge and 0 for the middle.
struct Pad {
    YComponent::Hit hit;
    int sideX;
    int sideY;
    YComponent::Stretch shownFrom;
};

/// In the order in which they are hit.
constexpr Pad pads[] = {
    {YComponent::HitTopLeft, -1, -1, YComponent::DiagonalPads},
    {YComponent::HitBottomRight, 1, 1, YComponent::DiagonalPads},
    {YComponent::HitBottomLeft, -1, 1, YComponent::CornerPads},
    {YComponent::HitTopRight, 1, -1, YComponent::CornerPads},
    {YComponent::HitTop, 0, -1, YComponent::AllPads},
    {YComponent::HitBottom, 0, 1, YComponent::AllPads},
    {YComponent::HitRight, 1, 0, YComponent::AllPads},
    {YComponent::HitLeft, -1, 0, YComponent::AllPads},
};

/// The press that is moving or resizing a component, in that component's coordinates.
struct Press {
    YPointer<YComponent> component; ///< Null when there is no such press.
    int grip = YComponent::HitNothing;
    bool dragging = false;
    int time = 0;
    QPoint point;
    QPoint offset; ///< Of the outline on the screen.
    YRect startExtents;
    YRect limits; ///< Where the pointer may go.
};
Press press;

/// Half the side of a pad.
int padReach()
{
    return YComponent::getUnitSize() / 3;
}

YRect squareOf(const Pad& pad, const YRect& rect)
{
    const auto along = [](int side, int low, int high) { return side == 0 ? (low + high) / 2 : side < 0 ? low : high; };
    const QPoint centre(along(pad.sideX, rect.left, rect.right), along(pad.sideY, rect.top, rect.bottom));
    return YRect(centre, QSize(0, 0)).grown(padReach());
}

/// The pad in the middle of an edge needs more than `room` between the corner pads.
bool isOffered(const Pad& pad, int stretch, const YRect& rect, int room)
{
    const YRect inner = rect.normalized().shrunk(padReach());
    return stretch >= pad.shownFrom && (pad.sideX != 0 || inner.width() > room) &&
           (pad.sideY != 0 || inner.height() > room);
}

/// Shows which way the rectangle is turned.
QColor padColor(const YRect& rect)
{
    if (rect.width() < 0)
        return fromColorRef(rect.height() < 0 ? 0xFFFF7F : 0x7FFFFF);
    return fromColorRef(rect.height() < 0 ? 0xFF7F7F : 0xFF7FFF);
}

/// Moves the edge on `side` and keeps the length within `lengths`.
void moveEdge(int& low, int& high, int side, int by, const YLimits& lengths)
{
    if (side < 0)
        low = high - lengths.constrain(high - low - by);
    else if (side > 0)
        high = low + lengths.constrain(high - low + by);
}

} // namespace

bool YComponent::isPressActive()
{
    return press.component != nullptr;
}

bool YComponent::contains(QPoint point) const
{
    const YRect bounds = getBounds().normalized();
    if (!inFocus(this))
        return bounds.grown(bounds.width() == 0 ? padReach() : 0, bounds.height() == 0 ? padReach() : 0)
            .contains(point);
    const bool hasPads = m_parent && m_parent->getLayout()->getDragConstraint() == YLayout::FreePlacement;
    return bounds.grown(hasPads ? padReach() : 0).contains(point);
}

int YComponent::hitTest(QPoint point) const
{
    const YRect extents = getExtents();
    if (!extents.normalized().grown(padReach()).contains(point))
        return HitNothing;
    if (extents.normalized().shrunk(padReach()).contains(point))
        return HitBody;
    for (const Pad& pad : pads) {
        if (isOffered(pad, m_stretch, extents, 4 * padReach()) && squareOf(pad, extents).contains(point))
            return pad.hit;
    }
    return HitBody;
}

void YComponent::drawPads(YGraphics& g, const YRect& rect)
{
    // Pads are for editing, and only a screen can draw them over what lies below.
    if (g.getMedium() != YMedium::Screen)
        return;
    YGraphics overlay(g);
    overlay.setMode(YGraphics::Mode::Xor);
    for (const Pad& pad : pads) {
        if (isOffered(pad, m_stretch, rect, 2 * padReach()))
            overlay.painter().fillRect(squareOf(pad, rect).toQRect(), padColor(rect));
    }
}

void YComponent::mousePressed(YEvent& event)
{
    press = {};
    if (!m_parent)
        return;

    const YLayout::DragConstraint allowed = m_parent->getLayout()->getDragConstraint();
    const int grip = allowed == YLayout::FreePlacement ? hitTest(event.point())
                     : allowed == YLayout::Movable     ? HitBody
                                                       : HitNothing;
    if (grip == HitNothing) {
        if (isDraggable() && event.isControlDown())
            setDrag(cloneOf(*this));
        else if (isDraggable() && event.isShiftDown())
            setDrag(this);
        return;
    }

    YRect limits = m_parent->getClientRect().translated(-m_location);
    if (grip == HitBody) {
        const YRect body = getExtents().normalized();
        limits =
            limits.shrunk(YRect(event.x - body.left, event.y - body.top, body.right - event.x, body.bottom - event.y));
    }
    setCapture(this);
    press = {.component = this,
             .grip = grip,
             .time = event.time,
             .point = event.point(),
             .startExtents = getExtents(),
             .limits = limits};
}

void YComponent::translate(int dx, int dy)
{
    const Pad* pad = std::ranges::find(pads, press.grip, &Pad::hit);
    if (pad == std::end(pads)) {
        m_location += QPoint(dx, dy);
        return;
    }
    const QSize smallest = getMinimumSize();
    const QSize largest = getMaximumSize();
    YRect extents = press.startExtents;
    moveEdge(extents.left, extents.right, pad->sideX, dx, {smallest.width(), largest.width()});
    moveEdge(extents.top, extents.bottom, pad->sideY, dy, {smallest.height(), largest.height()});
    setExtents(extents);
}

void YComponent::drawDragOutline(QWidget* window)
{
    const std::unique_ptr<YGraphics> g = m_parent ? m_parent->getGraphics(window) : nullptr;
    if (!g)
        return;
    const QScopedValueRollback location(m_location);
    const QScopedValueRollback extents(m_extents);
    const QScopedValueRollback outlineOnly(m_xorDraw, true);
    translate(press.offset.x(), press.offset.y());
    paintAll(*g);
}

void YComponent::mouseDragged(YEvent& event)
{
    if (press.component != this) {
        if (getDrag() && event.window)
            event.window->setCursor(canContain(*getDrag()) ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
        return;
    }

    if (press.dragging) {
        drawDragOutline(event.window);
    } else {
        const QPoint moved = event.point() - press.point;
        const int slack = getUnitSize() / 4;
        if (std::abs(moved.x()) < slack && std::abs(moved.y()) < slack)
            return;
        componentDragging();
        if (!isPressActive())
            return;
        press.dragging = true;
        setVisible(false);
        invalidate(true);
    }

    const QPoint held(YLimits{press.limits.left, press.limits.right}.constrain(event.x),
                      YLimits{press.limits.top, press.limits.bottom}.constrain(event.y));
    press.offset = held - press.point;
    drawDragOutline(event.window);
}

void YComponent::mouseReleased(YEvent& event)
{
    if (press.component != this || !press.dragging) {
        press = {};
        setFocus(this);
        return;
    }

    const YPointer self(this);
    drawDragOutline(event.window);
    const bool meant = event.time - press.time > shortestDragMs;
    const bool moving = press.grip == HitBody;
    if (meant)
        translate(press.offset.x(), press.offset.y());
    press = {};
    setVisible(true);

    if (meant)
        finishDrag(moving);
    else
        setFocus(this);
    if (self)
        invalidate(true);
}

void YComponent::finishDrag(bool moved)
{
    if (m_parent && m_parent->isShowGrid()) {
        const auto snap = [grid = m_parent->getGrid()](int value) { return YInteger::nearest(value, grid); };
        if (moved)
            setLocation(snap(m_location.x()), snap(m_location.y()));
        else
            setExtents({snap(m_extents.left), snap(m_extents.top), snap(m_extents.right), snap(m_extents.bottom)});
    }
    setOrigin({0, 0});
    setFocus(nullptr);

    const YPointer<YComponent> changed(moved ? m_parent : this);
    if (moved) {
        componentMoved();
    } else {
        layoutAll();
        componentResized();
    }
    if (changed)
        changed->setModified(true);
}

} // namespace zek
