#include "toolkit/components/dialogs/y_color_swatch.h"

#include "toolkit/drawing/y_graphics.h"

#include <QColorDialog>
#include <QPainter>

namespace zek {

YColorSwatch::YColorSwatch(QWidget* parent) : QWidget(parent)
{
    const int line = fontMetrics().height();
    setMinimumSize(3 * line, line);
}

void YColorSwatch::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void YColorSwatch::choose()
{
    if (const QColor chosen = QColorDialog::getColor(m_color, this); chosen.isValid())
        setColor(chosen);
}

void YColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    YGraphics g(painter);
    g.fillRect(YRect(rect()), m_color);
    g.draw3DRect(YRect(rect()), true);
}

} // namespace zek
