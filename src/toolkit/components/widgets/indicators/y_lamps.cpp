#include "toolkit/components/widgets/indicators/y_lamps.h"

#include "toolkit/components/widgets/widget_support.h"

namespace zek {

namespace {

constexpr QSize GlintSize(2, 2);
constexpr QPoint SquareGlint(1, 1);
constexpr QPoint RoundGlint(5, 5);

} // namespace

YLamps::YLamps(const QString& name, Shape shape, const QColor& on) : YComponent(name), m_shape(shape)
{
    setStretch(CornerPads);
    setBackground(colors::lightGray);
    setLEDColors(on);
}

void YLamps::setLEDColors(const QColor& on)
{
    m_onColor = on;
    m_offColor = colors::buttonFace;
}

void YLamps::drawLamp(YGraphics& g, int slot, int slotCount, bool lit) const
{
    const QSize size = getClientRect().size();
    const qint64 length = isVertical() ? size.height() : size.width();
    const auto from = static_cast<int>(length * slot / slotCount);
    const auto to = static_cast<int>(length * (slot + 1) / slotCount);
    const YRect lamp = isVertical() ? YRect(0, from, size.width(), to) : YRect(from, 0, to, size.height());

    g.setColor(lit ? m_onColor : m_offColor);
    if (m_shape == SquareLamps) {
        g.fillRect(lamp);
        g.draw3DRect(lamp, true);
        g.fillRect({lamp.topLeft() + SquareGlint, GlintSize}, colors::white);
    } else if (m_shape == RoundLamps) {
        g.fillOval(lamp);
        g.draw3DOval(lamp, true);
        g.fillRect({lamp.topLeft() + RoundGlint, GlintSize}, colors::white);
    }
}

void YLamps::copy(const YObject& other)
{
    YComponent::copy(other);
    if (const auto* lamps = dynamic_cast<const YLamps*>(&other)) {
        m_orientation = lamps->m_orientation;
        m_shape = lamps->m_shape;
        m_onColor = lamps->m_onColor;
        m_offColor = lamps->m_offColor;
    }
}

void YLamps::serializeOrientation(Archive& archive)
{
    ioChoice(archive, m_orientation, YOrientation::Vertical);
}

void YLamps::serializeShape(Archive& archive)
{
    ioChoice(archive, m_shape, RoundLamps);
}

void YLamps::serializeColors(Archive& archive)
{
    ioColor(archive, m_onColor);
    ioColor(archive, m_offColor);
}

} // namespace zek
