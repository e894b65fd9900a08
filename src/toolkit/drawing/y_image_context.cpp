#include "toolkit/drawing/y_image_context.h"

#include "toolkit/drawing/y_surface.h"

namespace zek {

YImageContext::YImageContext(const YGraphics& reference, const YRect& extents)
    : YImageContext(extents, reference.m_surface->painter().deviceTransform())
{
}

YImageContext::YImageContext(const YRect& extents, double pixelsPerUnit)
    : YImageContext(extents, QTransform::fromScale(pixelsPerUnit, pixelsPerUnit))
{
}

YImageContext::YImageContext(const YRect& extents, const QTransform& toPixels) : m_extents(extents.normalized())
{
    QRect pixels = toPixels.mapRect(QRectF(m_extents.toQRect())).toAlignedRect();
    pixels.setSize(pixels.size().expandedTo({1, 1}));
    m_covered = toPixels.inverted().mapRect(QRectF(pixels));
    m_image = std::make_shared<QImage>(pixels.size(), QImage::Format_RGB32);
    m_image->fill(colors::white);

    const QTransform toImage = toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    m_graphics = std::make_unique<YGraphics>(std::make_shared<YSurface>(m_image, toImage, m_image->rect()));
}

void YImageContext::copyBits(const YGraphics& source, int x, int y)
{
    const QPainter& from = source.m_surface->painter();
    const auto* pixels = dynamic_cast<const QImage*>(from.device());
    if (!pixels)
        return;
    const QRectF area = m_covered.translated(QPoint(x, y) - m_extents.topLeft());
    m_graphics->painter().drawImage(m_covered, *pixels, from.deviceTransform().mapRect(area));
}

void YImageContext::drawBits(YGraphics& target, int x, int y) const
{
    target.painter().drawImage(m_covered.translated(QPoint(x, y) - m_extents.topLeft()), *m_image);
}

void YImageContext::drawBits(YGraphics& target, const YRect& rect) const
{
    target.drawImage(*m_image, std::nullopt, rect);
}

YBufferedContext::YBufferedContext(YGraphics& target, bool copy) : m_target(target)
{
    const YRect area = target.getClipBounds();
    if (target.getMedium() != YMedium::Screen || area.isEmpty())
        return;
    // A canvas draws into its own picture, which is shown only once it is drawn: a second buffer of the same size
    // would show nothing else, and held several megabytes while it was drawn.
    if (dynamic_cast<const QImage*>(target.m_surface->painter().device())) {
        if (!copy)
            target.fillRect(area, colors::white);
        return;
    }

    m_buffer = std::make_unique<YImageContext>(target, area);
    // What lies between the parts of a scattered clip need not be painted.
    m_buffer->getGraphics().m_surface->narrowWanted(target.m_surface->wanted().translated(target.getOrigin()));
    if (copy)
        m_buffer->copyBits(target, area.left, area.top);
}

YBufferedContext::~YBufferedContext()
{
    if (m_buffer)
        m_buffer->drawBits(m_target, m_buffer->getExtents().left, m_buffer->getExtents().top);
}

} // namespace zek
