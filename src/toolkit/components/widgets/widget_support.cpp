#include "toolkit/components/widgets/widget_support.h"

#include "toolkit/base/values/y_string.h"
#include "toolkit/components/core/y_container.h"

namespace zek {

QSize gridSize(int columns, int rows)
{
    return QSize(columns, rows) * YComponent::getUnitSize();
}

void placeChild(YContainer& container, const QString& name, const YRect& bounds)
{
    if (YComponent* child = container.findComponent(name))
        child->setBounds(bounds);
}

QColor faceColor(const QColor& plain)
{
    return YComponent::iStyle == YComponent::PlainStyle ? plain : colors::buttonFace;
}

void drawStyledFrame(YGraphics& g, const YRect& rect, const QColor& plain)
{
    if (YComponent::iStyle == YComponent::PlainStyle) {
        g.setColor(plain);
        g.drawRect(rect);
    } else {
        drawControlFrame(g, rect);
    }
}

void drawControlFrame(YGraphics& g, const YRect& rect, bool raised)
{
    if (YComponent::iStyle == YComponent::MetalStyle)
        g.drawMetalRect(rect);
    else
        g.draw3DRect(rect, raised);
}

std::unique_ptr<YGraphics> clippedTo(std::unique_ptr<YGraphics> g, const YRect& rect)
{
    if (g)
        g->clipRect(rect);
    return g;
}

void ioAsYString(Archive& archive, QString& text)
{
    YString stored(text);
    stored.serialize(archive);
    text = stored;
}

void ioFlags(Archive& archive, std::initializer_list<bool*> flags)
{
    YBitSet bits;
    for (unsigned bit = 0; const bool* flag : flags)
        bits.set(bit++, *flag);
    bits.serialize(archive);
    for (unsigned bit = 0; bool* flag : flags)
        *flag = bits[bit++];
}

} // namespace zek
