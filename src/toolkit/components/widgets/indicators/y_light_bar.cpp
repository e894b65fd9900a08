#include "toolkit/components/widgets/indicators/y_light_bar.h"

#include "toolkit/components/widgets/controls/y_control.h"
#include "toolkit/components/widgets/widget_support.h"

#include <cmath>

namespace zek {

namespace {

constexpr int Schema = 1;
/// The share of a lamp that the level must pass before the lamp is lit.
constexpr double LightingThreshold = 0.3;

} // namespace

YLightBar::YLightBar() : YLamps("YLightBar", SquareLamps, Qt::blue)
{
    setSize(gridSize(1, 5));
}

void YLightBar::setPosition(double position)
{
    position = YControl::toFraction(position);
    if (position == m_position)
        return;
    m_position = position;
    invalidate(true);
    actionEvent();
}

QSize YLightBar::getMinimumSize() const
{
    return gridSize(1, 1);
}

QSize YLightBar::getMaximumSize() const
{
    return gridSize(25, 25);
}

void YLightBar::paint(YGraphics& g)
{
    const auto litCount = static_cast<int>(std::ceil(m_count * m_position - LightingThreshold));
    for (int lamp = 0; lamp < m_count; ++lamp)
        drawLamp(g, isVertical() ? m_count - 1 - lamp : lamp, m_count, lamp < litCount);
}

void YLightBar::mousePressed(YEvent& event)
{
    if (m_readOnly || !getClientRect().contains(event.point())) {
        YLamps::mousePressed(event);
        return;
    }
    m_dragging = true;
    setCapture(this);
    mouseDragged(event);
}

void YLightBar::mouseDragged(YEvent& event)
{
    const YRect bar = getClientRect();
    if (!m_dragging)
        YLamps::mouseDragged(event);
    else if (isVertical())
        setPosition(static_cast<double>(bar.bottom - event.y) / bar.height());
    else
        setPosition(static_cast<double>(event.x - bar.left) / bar.width());
}

void YLightBar::mouseReleased(YEvent& event)
{
    if (!m_dragging) {
        YLamps::mouseReleased(event);
        return;
    }
    m_dragging = false;
    releaseCapture();
}

void YLightBar::copy(const YObject& other)
{
    YLamps::copy(other);
    if (const auto* bar = dynamic_cast<const YLightBar*>(&other)) {
        m_position = bar->m_position;
        m_count = bar->m_count;
        m_readOnly = bar->m_readOnly;
    }
}

void YLightBar::Serialize(Archive& archive)
{
    YLamps::Serialize(archive);
    archive.ioSchema(Schema);
    serializeOrientation(archive);
    serializeShape(archive);
    archive.ioAs<std::int32_t>(m_readOnly);
    m_position = YControl::toFraction(ioValue(archive, m_position));
    serializeColors(archive);
}

} // namespace zek
