#include "toolkit/drawing/y_surface.h"

namespace zek {

YSurface::YSurface(QPainter& painter, YMedium medium) : m_painter(&painter), m_medium(medium)
{
    takePainterState();
}

YSurface::YSurface(QImage& image) : m_ownPainter(&image)
{
    takePainterState();
}

YSurface::YSurface(std::shared_ptr<QImage> image, const QTransform& toPixels, const QRegion& limit)
    : m_image(std::move(image)),
      m_alias(m_image->bits(), m_image->width(), m_image->height(), m_image->bytesPerLine(), m_image->format()),
      m_ownPainter(&m_alias), m_transform(toPixels), m_limit(limit)
{
    const QTransform toLogical = toPixels.inverted();
    for (const QRect& pixels : limit)
        m_wanted += toLogical.mapRect(QRectF(pixels)).toAlignedRect();
    m_painter->setWorldTransform(toPixels);
    resetClip();
}

YSurface::~YSurface()
{
    if (m_onDrawn && !m_drawn.isEmpty())
        m_onDrawn(m_drawn);
}

void YSurface::takePainterState()
{
    m_transform = m_painter->worldTransform();
    m_limitTransform = m_transform;
    if (m_painter->hasClipping()) {
        m_limit = m_painter->clipRegion();
    } else if (const QPaintDevice* device = m_painter->device()) {
        // A widget gives its size in device-independent pixels, other devices in their own.
        const double ratio = device->devType() == QInternal::Widget ? device->devicePixelRatio() : 1.0;
        const QRectF pixels(0, 0, device->width() * ratio, device->height() * ratio);
        m_limit = m_painter->deviceTransform().inverted().mapRect(pixels).toAlignedRect();
    }
    m_wanted = m_limit;
}

void YSurface::resetClip()
{
    const QTransform current = m_painter->worldTransform();
    m_painter->setWorldTransform(m_limitTransform);
    m_painter->setClipRegion(m_limit);
    m_painter->setWorldTransform(current);
}

} // namespace zek
