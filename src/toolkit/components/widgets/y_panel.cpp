#include "toolkit/components/widgets/y_panel.h"

#include "toolkit/components/layouts/y_bag_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_label.h"

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr int BorderWidth = 2;
constexpr const char* HeaderName = "header";

} // namespace

YPanel::YPanel(const QString& name) : YContainer(name)
{
    setSize(gridSize(2, 2));
    setForeground(colors::midGray);
    setLayout(std::make_unique<YBagLayout>());
}

void YPanel::setTitle(const QString& text)
{
    if (auto* header = find<YLabel>(HeaderName))
        header->setText(text);
}

QString YPanel::getTitle() const
{
    const auto* header = find<YLabel>(HeaderName);
    return header ? header->getText() : QString();
}

YRect YPanel::getClientRect() const
{
    return getExtents().shrunk(m_border ? BorderWidth : 0);
}

void YPanel::paint(YGraphics& g)
{
    const YRect extents = getExtents();
    g.fillRect(extents, faceColor(getBackground()));

    const bool movable = getParent() && getParent()->getLayout()->getDragConstraint() != YLayout::Fixed;
    if (m_border)
        drawStyledFrame(g, extents, getForeground());
    else if (movable && iStyle == PlainStyle) // White on white, it could not be found to drag it.
        drawStyledFrame(g, extents, colors::midGray);
}

void YPanel::copy(const YObject& other)
{
    YContainer::copy(other);
    if (const auto* panel = dynamic_cast<const YPanel*>(&other))
        m_border = panel->m_border;
}

void YPanel::Serialize(Archive& archive)
{
    YContainer::Serialize(archive);
    if (archive.ioSchema(Schema) < Schema)
        return;
    ioFlags(archive, {&m_border});
    m_properties.serialize(archive);
}

} // namespace zek
