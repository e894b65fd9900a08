#include "console_framework/ui/controls/voran_dc.h"

#include <QPainter>
#include <qdrawutil.h>

namespace zek::keelson {

namespace {

constexpr int edgeWidth = 2;

/// Fills the item and holds the matching pen for as long as it lives.
class Background {
public:
    Background(const DrawItem& item, QPalette::ColorRole fill, QPalette::ColorRole ink) : m_painter(item.painter)
    {
        m_painter.save();
        m_painter.fillRect(item.rect, item.palette.brush(fill));
        m_painter.setPen(item.palette.color(ink));
    }
    Background(const DrawItem& item, bool highlighted)
        : Background(item, highlighted ? QPalette::Highlight : QPalette::Base,
                     highlighted ? QPalette::HighlightedText : QPalette::Text)
    {
    }
    Background(const Background&) = delete;
    ~Background() { m_painter.restore(); }

private:
    QPainter& m_painter;
};

void drawSymbol(const DrawItem& item, eLogicType type, unsigned value)
{
    if (type == eLogicType::Logic)
        drawLogicSymbol(item.painter, item.rect, value);
    else
        drawInverterSymbol(item.painter, item.rect, value != 0);
}

void drawSunkenEdge(const DrawItem& item)
{
    qDrawShadePanel(&item.painter, item.rect, item.palette, true);
}

void drawDropDownButton(const DrawItem& item, const QRect& button)
{
    qDrawShadePanel(&item.painter, button, item.palette, false, 1, &item.palette.button());

    const QPointF centre = QRectF(button).center();
    const double halfWidth = button.width() * 0.2;
    const double top = centre.y() - button.height() * 0.1;
    const double tip = centre.y() + button.height() * 0.15;
    item.painter.setRenderHint(QPainter::Antialiasing);
    item.painter.setPen(Qt::NoPen);
    item.painter.setBrush(item.palette.buttonText());
    item.painter.drawPolygon(
        QPolygonF({{centre.x() - halfWidth, top}, {centre.x() + halfWidth, top}, {centre.x(), tip}}));
}

} // namespace

void cVoranDC::DrawLogicCombo(const DrawItem& item, eLogicType type, unsigned value)
{
    constexpr QSize buttonSize(15, 13);
    const Background background(item, item.focused);
    drawSymbol(item, type, value);
    drawSunkenEdge(item);

    QRect button(QPoint(), buttonSize.boundedTo(item.rect.size() - QSize(2 * edgeWidth, 2 * edgeWidth)));
    button.moveTopRight(item.rect.topRight() + QPoint(-edgeWidth, edgeWidth));
    drawDropDownButton(item, button);
}

void cVoranDC::DrawTextCombo(const DrawItem& item, const QString& text)
{
    constexpr int textInset = 4;
    constexpr int buttonStrip = 18;
    const Background background(item, item.focused);
    item.painter.drawText(item.rect.adjusted(textInset, textInset, -buttonStrip, 0), Qt::TextSingleLine, text);
    drawSunkenEdge(item);
    drawDropDownButton(item, item.rect.adjusted(item.rect.width() - buttonStrip, edgeWidth, -edgeWidth, -edgeWidth));
}

void cVoranDC::DrawLogicOption(const DrawItem& item, eLogicType type)
{
    const Background background(item, item.selected);
    drawSymbol(item, type, item.itemId);
}

void cVoranDC::DrawLogicSetting(const DrawItem& item, eLogicType type)
{
    const Background background(item, QPalette::Window, QPalette::WindowText);
    drawSunkenEdge(item);
    drawSymbol(item, type, item.itemId);
}

void cVoranDC::DrawConnectingLine(const DrawItem& item, bool active)
{
    item.painter.fillRect(item.rect, active ? QColor(Qt::red) : item.palette.color(QPalette::WindowText));
}

} // namespace zek::keelson
