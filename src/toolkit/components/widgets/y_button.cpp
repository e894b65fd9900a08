#include "toolkit/components/widgets/y_button.h"

#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_arrow_glyph.h"

namespace zek {

namespace {

constexpr int ArrowMargin = 2;

constexpr std::pair<QStringView, YArrowGlyph::Direction> ArrowTexts[] = {
    {u"<<", YArrowGlyph::Left},
    {u">>", YArrowGlyph::Right},
    {u"+", YArrowGlyph::Up},
    {u"-", YArrowGlyph::Down},
};

} // namespace

YButton::YButton(const QString& name) : YLabel(name)
{
    setClipping(true);
    setForeground(colors::midGray);
}

void YButton::setLabel(const QString& name)
{
    setName(name);
    invalidate();
}

void YButton::setPressed(bool pressed)
{
    if (pressed == isSunken())
        return;
    setSunken(pressed);
    invalidate(true);
}

QSize YButton::getMinimumSize() const
{
    return gridSize(1, 1);
}

QSize YButton::getMaximumSize() const
{
    return gridSize(10, 10);
}

void YButton::drawBackground(YGraphics& g) const
{
    g.fillRect(getExtents(), isSunken() && iStyle == MetalStyle ? colors::buttonShadow : colors::buttonFace);
    if (isBorder())
        drawControlFrame(g, getExtents(), !isSunken());
}

void YButton::drawForeground(YGraphics& g) const
{
    for (const auto& [text, direction] : ArrowTexts) {
        if (text == getText()) {
            YArrowGlyph(direction).draw(g, getContentRect().shrunk(ArrowMargin));
            return;
        }
    }
    YLabel::drawForeground(g);
}

bool YButton::isHitBy(const YEvent& event) const
{
    return m_mode >= ActiveMode && getExtents().contains(event.point());
}

void YButton::mousePressed(YEvent& event)
{
    if (!isHitBy(event)) {
        YLabel::mousePressed(event);
        return;
    }
    m_tracking = true;
    setCapture(this);
    setPressed(true);
}

void YButton::mouseDragged(YEvent& event)
{
    if (m_tracking)
        setPressed(isHitBy(event) || m_latched);
    else
        YLabel::mouseDragged(event);
}

void YButton::mouseReleased(YEvent& event)
{
    if (!m_tracking) {
        YLabel::mouseReleased(event);
        return;
    }
    m_tracking = false;
    releaseCapture();

    const bool clicked = isHitBy(event);
    if (clicked)
        m_latched = m_type == Toggle && !m_latched;
    setPressed(m_latched);
    if (clicked)
        actionEvent();
}

void YButton::copy(const YObject& other)
{
    YLabel::copy(other);
    if (const auto* button = dynamic_cast<const YButton*>(&other)) {
        m_options = button->m_options;
        m_type = button->m_type;
        m_mode = button->m_mode;
        m_commandText = button->m_commandText;
    }
}

void YButton::Serialize(Archive& archive)
{
    YLabel::Serialize(archive);
    m_options.serialize(archive);
    archive.io(m_type, m_mode, m_commandText);
}

std::unique_ptr<YButton> makeButton(const QString& name, const QString& text, int id)
{
    auto button = std::make_unique<YButton>(name);
    button->setText(text);
    button->setId(id);
    return button;
}

} // namespace zek
