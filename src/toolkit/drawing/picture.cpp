#include "toolkit/drawing/picture.h"

#include "toolkit/components/core/y_component.h"
#include "toolkit/drawing/svg_picture.h"
#include "toolkit/drawing/y_image_context.h"

#include <QPainter>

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

    SvgPicture picture(component.getLabel(), bounds.size(), YComponent::iLUPI);
    {
        QPainter painter(&picture);
        YGraphics g(painter, YMedium::Picture);
        g -= bounds.topLeft();
        g.fillRect(bounds, colors::white);
        component.paintAll(g);
    }
    return picture.document();
}

} // namespace zek
