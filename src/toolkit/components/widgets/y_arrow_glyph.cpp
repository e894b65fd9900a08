#include "toolkit/components/widgets/y_arrow_glyph.h"

#include "toolkit/drawing/y_graphics.h"

namespace zek {

void YArrowGlyph::draw(YGraphics& g, const YRect& rect) const
{
    const bool sideways = m_direction == Left || m_direction == Right;
    const int sign = m_direction == Left || m_direction == Up ? -1 : 1;
    const QPoint toTip = sign * (sideways ? QPoint(rect.width() / 4, 0) : QPoint(0, rect.height() / 4));
    const QPoint halfBase = sideways ? QPoint(0, rect.height() / 2) : QPoint(rect.width() / 2, 0);
    const QPoint baseCenter = rect.center() - toTip;

    g.setColor(colors::black);
    g.fillTriangle(rect.center() + toTip, baseCenter - halfBase, baseCenter + halfBase);
}

} // namespace zek
