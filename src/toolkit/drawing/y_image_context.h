// Off-screen drawing in the logical coordinates and at the resolution of another context.
#pragma once

#include "toolkit/drawing/y_graphics.h"

#include <QImage>

#include <memory>

namespace zek {

/// A picture of `extents`, white at first. It may outlive the context that it was made for.
class YImageContext {
public:
    YImageContext(const YGraphics& reference, const YRect& extents);
    YImageContext(const YRect& extents, double pixelsPerUnit);

    /// Draws into the picture.
    YGraphics& getGraphics() { return *m_graphics; }
    YRect getExtents() const { return m_extents; }
    /// In pixels.
    QSize getSize() const { return m_image->size(); }
    QImage toImage() const { return m_image->copy(); }

    /// Takes over what `source` shows from (x, y) on; nothing when that cannot be read back.
    void copyBits(const YGraphics& source, int x, int y);
    /// Puts the picture's top-left corner at (x, y).
    void drawBits(YGraphics& target, int x, int y) const;
    /// Stretches the picture into `rect`.
    void drawBits(YGraphics& target, const YRect& rect) const;

private:
    YImageContext(const YRect& extents, const QTransform& toPixels);

    YRect m_extents;
    QRectF m_covered; ///< The extents widened to whole pixels.
    std::shared_ptr<QImage> m_image;
    std::unique_ptr<YGraphics> m_graphics;
};

/// A double buffer over the target's clip, copied to the target when it dies. Vector media, and a target that is a
/// picture already, are drawn on directly.
class YBufferedContext {
public:
    /// With `copy` the buffer starts as what the target shows.
    YBufferedContext(YGraphics& target, bool copy);
    ~YBufferedContext();

    YGraphics& getGraphics() { return m_buffer ? m_buffer->getGraphics() : m_target; }

private:
    YGraphics& m_target;
    std::unique_ptr<YImageContext> m_buffer;
};

} // namespace zek
