#include "toolkit/drawing/picture.h"

#include "toolkit/components/core/y_component.h"
#include "toolkit/drawing/y_image_context.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace zek {

QImage renderImage(YComponent& component, double pixelsPerUnit)
{
    const YRect bounds = component.getBounds().normalized();
    if (bounds.isEmpty())
        return {};
    YImageContext picture(bounds, pixelsPerUnit);
    component.paintAll(picture.getGraphics());
    return picture.toImage();
}

QByteArray renderSvg(YComponent& component)
{
    const YRect bounds = component.getBounds().normalized();
    if (bounds.isEmpty())
        return {};

    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    generator.setTitle(component.getLabel());
    generator.setResolution(YComponent::iLUPI);
    generator.setSize(bounds.size());
    generator.setViewBox(QRect(QPoint(), bounds.size()));
    {
        QPainter painter(&generator);
        YGraphics g(painter, YMedium::Picture);
        g -= bounds.topLeft();
        g.fillRect(bounds, colors::white);
        component.paintAll(g);
    }
    return document.data();
}

} // namespace zek
