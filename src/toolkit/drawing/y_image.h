// A picture divided into a strip of equal cells.
#pragma once

#include "toolkit/base/y_object.h"
#include "toolkit/drawing/y_rect.h"

#include <QColor>
#include <QImage>

namespace zek {

class YFile;
class YGraphics;

/// A resource name is a Qt resource path, or a bare name that stands for ":/images/<name in lower case>" with the
/// extension "svg", "png" or "bmp". An SVG resource stays sharp at every resolution.
class YImage : public YObject {
    Y_OBJECT(YImage, YObject)

public:
    YImage() = default;
    /// A failure to load is reported to the user and leaves the image empty.
    explicit YImage(const QString& resourceName, int cells = 1, const QColor& background = {});
    explicit YImage(const YFile& file, int cells = 1, const QColor& background = {});

    /// Both throw `YException` when there is no such picture, and then keep the present one.
    virtual bool create(const YFile& file);
    virtual bool create(const QString& resourceName);
    bool isLoaded() const { return !m_pixels.isNull(); }

    /// A count below 1 is ignored.
    void setImageCount(int count);
    int getImageCount() const { return m_cellCount; }
    YRect getBounds() const { return {QPoint(), m_size}; }
    int getCellWidth() const { return m_size.width() / m_cellCount; }
    int getCellHeight() const { return m_size.height(); }
    YRect getCellRect() const { return {0, 0, getCellWidth(), getCellHeight()}; }

    /// The colour that is left out when drawing at a point; invalid for none.
    void setBackground(const QColor& color);
    QColor getBackground() const { return m_background; }

    void drawBits(YGraphics& g, const YRect& destination) const { draw(g, destination, getBounds()); }
    void drawBits(YGraphics& g, QPoint point) const { drawBits(g, YRect(point, m_size)); }
    void draw(YGraphics& g, const YRect& destination, const YRect& source) const;
    /// At its own size, with the background colour transparent.
    void draw(YGraphics& g, QPoint point, const YRect& source) const;
    /// Nothing for a cell that the strip does not have.
    void drawCell(YGraphics& g, const YRect& destination, int cell) const;
    void drawCell(YGraphics& g, QPoint point, int cell) const;

    void copy(const YObject& other) override;
    /// A picture from a file is not loaded again.
    void Serialize(Archive& archive) override;

private:
    enum class Source { None, Resource, File };

    void take(QImage pixels, const QString& name, Source source);
    bool hasCell(int cell) const { return isLoaded() && cell >= 0 && cell < m_cellCount; }
    YRect cellSource(int cell) const { return getCellRect().translated(cell * getCellWidth(), 0); }

    QImage m_pixels;
    QImage m_keyedPixels; ///< The same with the background colour made transparent.
    QString m_name;
    QSize m_size{0, 0};
    Source m_source = Source::None;
    int m_cellCount = 1;
    QColor m_background;
};

} // namespace zek
