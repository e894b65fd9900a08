#include "toolkit/components/widgets/controls/y_slider.h"

#include "toolkit/components/widgets/widget_support.h"

#include <QWidget>

#include <algorithm>

namespace zek {

namespace {

/// Each version of the archive form added something.
enum Schema { WithPosition = 1, WithLook, WithSnap, WithDynamicAperture };

/// A click beside the thumb moves by this many increments.
constexpr int IncrementsToAPage = 10;
constexpr QColor LevelColor(0x00, 0x80, 0x00);

int shortestThumb()
{
    return YComponent::getUnitSize() / 2;
}

} // namespace

YSlider::YSlider(int orientation) : m_orientation(orientation)
{
    setName("YSlider");
    setSize(gridSize(1, 5));
    setBackground(colors::lightGray);
}

void YSlider::setStyle(int look)
{
    if (look >= 0)
        m_look = look;
}

void YSlider::doLayout()
{
    setTrack(getExtents());
}

int YSlider::trackLength() const
{
    return isVertical() ? getTrack().height() : getTrack().width();
}

int YSlider::travel() const
{
    return std::max(trackLength() - shortestThumb(), 0);
}

int YSlider::thumbLength() const
{
    return shortestThumb() + roundToUnit(travel() * getAperture());
}

int YSlider::thumbStart() const
{
    return roundToUnit(travel() * getPosition());
}

int YSlider::along(QPoint point) const
{
    return isVertical() ? getTrack().bottom - point.y() : point.x() - getTrack().left;
}

YRect YSlider::getThumbRect() const
{
    YRect thumb = getTrack();
    if (isVertical()) {
        thumb.bottom -= thumbStart();
        thumb.top = thumb.bottom - thumbLength();
    } else {
        thumb.left += thumbStart();
        thumb.right = thumb.left + thumbLength();
    }
    return thumb;
}

void YSlider::paint(YGraphics& g)
{
    g.clipRect(getExtents());
    if (m_look == ScrollLook)
        paintScrollLook(g);
    else if (m_look == TrackBarLook)
        paintTrackBar(g, getOffset() >= 0 && getMultiplier() >= 0);
    else
        paintFlatLook(g);
}

void YSlider::paintThumb(YGraphics& g) const
{
    g.fillRect(getThumbRect(), m_drag == Drag::None ? colors::buttonHighlight : colors::buttonShadow);
    drawControlFrame(g, getThumbRect());
}

void YSlider::paintScrollLook(YGraphics& g) const
{
    // A shaded track, with a thumb framed like the other controls.
    const YRect track = getClientRect();
    g.fillRect(track, colors::window);
    g.fillShadedRect(track, colors::buttonFace);
    g.fillRect(getThumbRect(), m_drag == Drag::None ? colors::buttonFace : colors::buttonShadow);
    drawControlFrame(g, getThumbRect());
}

void YSlider::paintTrackBar(YGraphics& g, bool showLevel) const
{
    const YRect track = getClientRect();
    const YRect thumb = getThumbRect();
    g.fillRect(track, colors::buttonFace);

    const YRect groove = isVertical() ? track.shrunk(track.width() / 3, 0) : track.shrunk(0, track.height() / 3);
    g.fillShadedRect(groove, colors::buttonShadow);
    if (showLevel && isVertical())
        g.fillShadedRect({groove.left, thumb.bottom, groove.right, groove.bottom}, LevelColor);
    g.draw3DRect(groove, false);

    paintThumb(g);
    const YRect grip = isVertical() ? thumb.shrunk(thumb.width() / 4, thumb.height() / 3)
                                    : thumb.shrunk(thumb.width() / 3, thumb.height() / 4);
    g.fillRect(grip, colors::buttonShadow);
    g.draw3DRect(grip, false);
}

void YSlider::paintFlatLook(YGraphics& g) const
{
    g.setColor(colors::midGray);
    for (const YRect& rect : {getClientRect(), getThumbRect()}) {
        g.fillRect(rect, colors::white);
        g.drawRect(rect);
    }
}

YSlider::Edge YSlider::edgeAt(QPoint point) const
{
    const YRect thumb = getThumbRect();
    const int zone = getUnitSize() / 6;
    const YRect middle = isVertical() ? thumb.shrunk(0, zone) : thumb.shrunk(zone, 0);
    if (!m_dynamicAperture || !thumb.contains(point) || middle.contains(point))
        return Edge::None;
    return along(point) < along(thumb.center()) ? Edge::Low : Edge::High;
}

void YSlider::showCursor(const YEvent& event) const
{
    if (!event.window)
        return;
    if (m_edge != Edge::None)
        event.window->setCursor(isVertical() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    else
        event.window->setCursor(event.id == YEvent::MouseDrag ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void YSlider::mouseMoved(YEvent& event)
{
    m_edge = edgeAt(event.point());
    if (m_edge != Edge::None)
        showCursor(event);
}

void YSlider::mousePressed(YEvent& event)
{
    m_edge = edgeAt(event.point());
    if (getThumbRect().contains(event.point()))
        beginDrag(m_edge == Edge::None ? Drag::Thumb : Drag::Edge, event);
    else if (getTrack().contains(event.point()))
        page(event.point());
    else
        YControl::mousePressed(event);
}

void YSlider::mouseDragged(YEvent& event)
{
    if (m_drag == Drag::None) {
        YControl::mouseDragged(event);
        return;
    }
    if (m_drag == Drag::Thumb)
        dragThumb(event.point());
    else
        dragEdge(event.point());
    showCursor(event);
    repaintAndFire("drag");
}

void YSlider::mouseReleased(YEvent& event)
{
    if (m_drag == Drag::None) {
        YControl::mouseReleased(event);
        return;
    }
    if (m_drag == Drag::Edge)
        dragEdge(event.point());
    m_drag = Drag::None;
    m_edge = Edge::None;
    showCursor(event);
    releaseCapture();
    repaintAndFire("release");
}

void YSlider::mouseWheel(YEvent& event)
{
    if (event.extra == 0)
        return;
    // Turning away from the user goes up a vertical slider and back along a horizontal one.
    const bool away = event.extra > 0;
    offsetAperture(away == isVertical() ? getIncrementFor(event) : -getIncrementFor(event));
    repaintAndFire(away ? "up" : "down");
}

void YSlider::beginDrag(Drag drag, const YEvent& event)
{
    m_drag = drag;
    m_pressedAlong = along(event.point());
    m_pressedPosition = getPosition();
    m_pressedAperture = getAperture();
    m_anchor = m_edge == Edge::Low ? thumbStart() + thumbLength() : thumbStart();
    setCapture(this);
    showCursor(event);
    repaintAndFire("press");
}

void YSlider::dragThumb(QPoint point)
{
    const double moved = static_cast<double>(along(point) - m_pressedAlong) / std::max(travel(), 1);
    setPosition(std::clamp(m_pressedPosition + moved, 0.0, 1.0 - getAperture()));
}

void YSlider::dragEdge(QPoint point)
{
    const int length = std::max(std::abs(along(point) - m_anchor), 1);
    const double wanted = static_cast<double>(length) / std::max(trackLength(), 1);
    if (m_edge == Edge::Low) {
        const double highEnd = m_pressedPosition + m_pressedAperture;
        setAperture(std::min(wanted, highEnd));
        setPosition(highEnd - getAperture());
    } else {
        setAperture(std::min(wanted, 1.0 - getPosition()));
    }
}

void YSlider::page(QPoint point)
{
    const bool forward = along(point) > along(getThumbRect().center());
    offsetAperture((forward ? IncrementsToAPage : -IncrementsToAPage) * getIncrement());
    repaintAndFire(forward ? "up" : "down");
}

void YSlider::repaintAndFire(const QString& action)
{
    repaint();
    actionEvent(action);
}

void YSlider::copy(const YObject& other)
{
    YControl::copy(other);
    if (const auto* slider = dynamic_cast<const YSlider*>(&other)) {
        m_orientation = slider->m_orientation;
        m_look = slider->m_look;
        m_dynamicAperture = slider->m_dynamicAperture;
    }
}

void YSlider::Serialize(Archive& archive)
{
    YControl::Serialize(archive);
    const int schema = archive.ioSchema(WithDynamicAperture);
    if (schema >= WithPosition) {
        ioChoice(archive, m_orientation, YOrientation::Vertical);
        setId(ioValue(archive, getId()));
        YControl::setPosition(ioValue(archive, getPosition()));
        setAperture(ioValue(archive, getAperture()));
    }
    if (schema >= WithLook)
        setStyle(ioValue(archive, m_look));
    if (schema >= WithSnap) {
        bool snap = isSnap();
        bool dynamicAperture = m_dynamicAperture;
        ioFlags(archive, {&snap, &dynamicAperture});
        setSnap(snap);
        if (schema >= WithDynamicAperture)
            m_dynamicAperture = dynamicAperture;
    }
    if (archive.isLoading())
        doLayout();
}

} // namespace zek
