// The painter that a drawing context and its copies share.
#pragma once

#include "toolkit/drawing/y_graphics.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace zek {

class YSurface {
public:
    /// The surface's coordinates are the painter's present ones, its limit the painter's present clip.
    YSurface(QPainter& painter, YMedium medium);
    explicit YSurface(QImage& image);
    /// Draws on the pixels in `limit`. Any number of such surfaces may be open on one image.
    YSurface(std::shared_ptr<QImage> image, const QTransform& toPixels, const QRegion& limit);
    ~YSurface();

    QPainter& painter() const { return *m_painter; }
    YMedium medium() const { return m_medium; }
    const QTransform& transform() const { return m_transform; }

    const QRegion& wanted() const { return m_wanted; }
    YRect bounds() const { return YRect(m_wanted.boundingRect()); }
    /// Whether drawing in `rect` can be seen.
    bool isWanted(const YRect& rect) const { return !rect.isEmpty() && m_wanted.intersects(rect.toQRect()); }
    void narrowWanted(const QRegion& region) { m_wanted &= region; }
    /// Clips the painter to the limit alone.
    void resetClip();

    void markDrawn(const YRect& rect) { m_drawn = m_drawn.united(rect); }
    /// `handler` hears, when the surface closes, where it may have been drawn on.
    void onDrawn(std::function<void(const YRect&)> handler) { m_onDrawn = std::move(handler); }

private:
    void takePainterState();

    std::shared_ptr<QImage> m_image;
    QImage m_alias; ///< A second image on the same pixels, as an image admits one painter only.
    QPainter m_ownPainter;
    QPainter* m_painter = &m_ownPainter;
    YMedium m_medium = YMedium::Screen;
    QTransform m_transform;
    QRegion m_limit;
    QTransform m_limitTransform;
    QRegion m_wanted; ///< The limit in the surface's coordinates.
    YRect m_drawn;
    std::function<void(const YRect&)> m_onDrawn;
};

} // namespace zek
