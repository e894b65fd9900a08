#include "toolkit/plot/marker_bar.h"

#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/drawing/y_image.h"
#include "toolkit/graph/axis/marker_glyphs.h"
#include "toolkit/plot/y_plot_frame.h"

namespace zek {
namespace {

constexpr int schema = 1;
constexpr double stepShare = 0.01;
constexpr int leftArrowGap = 4;
constexpr int noCell = -1;

struct Glyphs {
    int pin;
    int beforeLeft;
    int beyondRight;
};

Glyphs glyphsOf(int type)
{
    switch (type) {
    case MarkerBar::MarkerX:
        return {MarkerGlyph::XPin, MarkerGlyph::XBeforeLeft, MarkerGlyph::XBeyondRight};
    case MarkerBar::MarkerO:
        return {MarkerGlyph::OPin, MarkerGlyph::OBeforeLeft, MarkerGlyph::OBeyondRight};
    default:
        return {MarkerGlyph::Trigger, noCell, noCell};
    }
}

} // namespace

MarkerBar::MarkerBar(int type) : YPanel(staticClass().name), m_type(type)
{
    setMenu(QString());
}

YPlotFrame* MarkerBar::frame() const
{
    YContainer* ancestor = getParent();
    while (ancestor && !dynamic_cast<YPlotFrame*>(ancestor))
        ancestor = ancestor->getParent();
    return static_cast<YPlotFrame*>(ancestor);
}

void MarkerBar::setPosition(double position)
{
    if (std::isfinite(position))
        m_position = std::clamp(position, 0.0, 1.0);
}

bool MarkerBar::setLimits(double low, double high)
{
    if (!m_range.setLimits(low, high))
        return false;
    m_range.computeGrid(true);
    return true;
}

void MarkerBar::step(int count)
{
    setPosition(std::max(m_position + m_range.getRangeSize() * count * stepShare, m_range.getMinimum()));
    invalidate();
    if (YPlotFrame* owner = frame())
        owner->syncronizeMarkers();
    actionEvent(YGraphAction::Update);
}

int MarkerBar::toPixel(double value) const
{
    const double span = m_range.getRangeSize();
    return span > 0.0 ? roundToUnit(m_bar.width() / span * (value - m_range.getMinimum())) : 0;
}

double MarkerBar::toValue(int x) const
{
    if (m_bar.width() < 1)
        return m_range.getMinimum();
    return std::lerp(m_range.getMinimum(), m_range.getMaximum(), static_cast<double>(x - m_bar.left) / m_bar.width());
}

void MarkerBar::doLayout()
{
    m_bar = getClientRect().shrunk(getUnitSize(), 0);
}

YRect MarkerBar::glyphRect() const
{
    const YRect cell = markerGlyphs().getCellRect();
    int left = m_bar.left + toPixel(m_position) - cell.width() / 2;
    if (m_position < m_range.getMinimum())
        left = m_bar.left - leftArrowGap - 3 * cell.width() / 4;
    else if (m_position > m_range.getMaximum())
        left = m_bar.right - cell.width() / 4;
    return cell.translated(left, m_bar.top);
}

int MarkerBar::glyphCell() const
{
    const Glyphs glyphs = glyphsOf(m_type);
    if (m_range.contains(m_position))
        return glyphs.pin;
    return m_position < m_range.getMinimum() ? glyphs.beforeLeft : glyphs.beyondRight;
}

void MarkerBar::paint(YGraphics& g)
{
    g.fillRect(getExtents(), faceColor(getBackground()));
    const YRect track = m_bar.shrunk(0, m_bar.height() / 3);
    if (track.isEmpty())
        return;
    g.fillRect(track, colors::window);
    if (iStyle == PlainStyle)
        g.fillShadedRect(track, colors::buttonShadow);
    else
        drawControlFrame(g, track, false);
    markerGlyphs().drawCell(g, glyphRect().topLeft(), glyphCell());
}

bool MarkerBar::processKeyEvent(YEvent& event)
{
    if (event.id != YEvent::KeyDown || (event.arg != YKey::Left && event.arg != YKey::Right))
        return YPanel::processKeyEvent(event);
    step(event.arg == YKey::Left ? -1 : 1);
    return true;
}

void MarkerBar::mousePressed(YEvent& event)
{
    const bool onGlyph = glyphRect().contains(event.point());
    m_dragging = onGlyph && m_range.contains(m_position);
    if (m_dragging) {
        setCapture(this);
    } else if (onGlyph) {
        m_range.containValue(m_position);
        actionEvent(YPlotAction::FocusMarker);
    } else {
        YPanel::mousePressed(event);
    }
}

void MarkerBar::mouseDragged(YEvent& event)
{
    if (!m_dragging) {
        YPanel::mouseDragged(event);
    } else if (YPlotFrame* owner = frame()) {
        setPosition(toValue(std::max(m_bar.left, std::min(event.x, m_bar.right))));
        owner->queueMarkerUpdate();
        invalidate();
    }
}

void MarkerBar::mouseReleased(YEvent& event)
{
    if (!std::exchange(m_dragging, false)) {
        YPanel::mouseReleased(event);
        return;
    }
    releaseCapture();
    setFocus(this);
    invalidate();
    const YPointer owner(frame());
    actionEvent();
    if (owner)
        owner->actionEvent(YGraphAction::Update);
}

void MarkerBar::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* bar = dynamic_cast<const MarkerBar*>(&other)) {
        m_position = bar->m_position;
        m_type = bar->m_type;
        m_range = bar->m_range;
    }
}

void MarkerBar::Serialize(Archive& archive)
{
    // The form has no part of the panel's.
    YContainer::Serialize(archive);
    if (archive.ioSchema(schema) < schema)
        return;
    setPosition(ioValue(archive, m_position));
    m_range.serialize(archive);
    archive.io(m_type);
    YBitSet reserved;
    reserved.serialize(archive);
}

} // namespace zek
