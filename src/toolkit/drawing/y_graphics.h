// The drawing context through which every component paints, on screens, printers and pictures alike.
#pragma once

#include "toolkit/drawing/colors.h"
#include "toolkit/drawing/y_rect.h"

#include <QFont>
#include <QLine>
#include <QString>

#include <memory>
#include <optional>
#include <span>

class QImage;
class QPainter;

namespace zek {

class YSurface;

/// What a drawing is for. Printers, previews and pictures take vectors and cannot be read back.
enum class YMedium { Screen, Printer, PrintPreview, Picture };

/// Coordinates are logical units; a unit (x, y) is the square from (x, y) to (x + 1, y + 1).
///
/// A copy draws on the same surface, and whatever it changes (origin, clip, colour, font, mode) is undone when it
/// dies. Copies therefore nest: leave the original alone while a copy lives.
class YGraphics {
public:
    enum PenStyle { Solid, Dash, Dot, DashDot };
    enum class Hatch { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };
    /// Drawing a second time in `Invert` or `Xor` mode restores the picture. Fills are skipped in both.
    enum class Mode { Copy, Invert, Xor };

    /// Draws in the painter's present coordinates and clip. The painter must outlive the context.
    explicit YGraphics(QPainter& painter, YMedium medium = YMedium::Screen);
    /// Draws into an image, one unit to a device-independent pixel.
    explicit YGraphics(QImage& image);
    explicit YGraphics(std::shared_ptr<YSurface> surface);
    YGraphics(const YGraphics& other);
    YGraphics& operator=(const YGraphics&) = delete;
    ~YGraphics();

    /// Goes back to the default font.
    void dispose();

    /// For drawing that the operations below do not offer. Origin, clip, pen and font are in force and antialiasing
    /// is off; restore what you change.
    QPainter& painter();
    /// Device pixels to a logical unit, across.
    double pixelsPerUnit() const;

    YMedium getMedium() const;
    /// True for a print preview too.
    bool isPrinting() const;
    bool isPrintPreview() const { return getMedium() == YMedium::PrintPreview; }
    bool isMetaFile() const { return getMedium() == YMedium::Picture; }
    bool isHighColor() const;
    /// Bits to a pixel.
    int getColorDepth() const;

    /// The origin is the logical point that lies at the surface's own (0, 0).
    void setOrigin(QPoint origin);
    QPoint getOrigin() const { return m_origin; }
    /// Later drawing lands shifted by `offset`.
    YGraphics& operator+=(QPoint offset);
    YGraphics& operator-=(QPoint offset);

    /// Whether any of `rect` lies in the clip.
    bool contains(const YRect& rect) const;
    YRect getClipBounds() const;
    /// Narrows the clip.
    void clipRect(const YRect& rect);
    /// Widens the clip to all that the surface is being drawn for.
    void resetClip();
    void setClip(const YRect& rect);

    void setMode(Mode mode);
    Mode getMode() const { return m_mode; }

    /// The toolkit's sans-serif face with a line height of about `height` units.
    static QFont fontOfHeight(int height, bool bold = false);
    static const QFont& defaultFont();
    /// Give fonts a pixel size: it counts in logical units, so that they print in proportion.
    void setFont(const QFont& font);
    const QFont& getFont() const;

    /// Sets pen, brush and text colour. A width of 0 is the thinnest line.
    void setColor(const QColor& color, int width = 1, PenStyle style = Solid);
    QColor getColor() const { return m_color; }
    static QColor toGray(const QColor& color);
    /// While locked, `setColor` does nothing on any context.
    static void setColorLock(bool locked);
    static bool getColorLock();

    void drawPixel(int x, int y, const QColor& color);
    /// The end point is left out.
    void drawLine(int x1, int y1, int x2, int y2);
    void drawLine(QPoint from, QPoint to) { drawLine(from.x(), from.y(), to.x(), to.y()); }
    /// Many lines at once, both ends included, without smoothing.
    void drawLines(std::span<const QLine> lines);
    void drawPolyline(std::span<const QPoint> points);

    /// The outline runs through the rectangle's outermost units.
    void drawRect(const YRect& rect);
    void drawRect(int left, int top, int right, int bottom) { drawRect({left, top, right, bottom}); }
    void fillRect(const YRect& rect) { fillRect(rect, m_color); }
    void fillRect(int left, int top, int right, int bottom) { fillRect({left, top, right, bottom}); }
    /// Leaves the current colour as it is.
    void fillRect(const YRect& rect, const QColor& color);
    void fillHatchedRect(const YRect& rect, const QColor& color, const QColor& background, Hatch hatch);
    /// Covers the rectangle half with `color`, so that what lies below shows through.
    void fillShadedRect(const YRect& rect, const QColor& color);
    void draw3DRect(const YRect& rect, bool raised);
    void draw3DRect(int left, int top, int right, int bottom, bool raised)
    {
        draw3DRect({left, top, right, bottom}, raised);
    }
    void drawMetalRect(const YRect& rect);

    void drawOval(const YRect& rect);
    void drawOval(int left, int top, int right, int bottom) { drawOval({left, top, right, bottom}); }
    void fillOval(const YRect& rect);
    void fillOval(int left, int top, int right, int bottom) { fillOval({left, top, right, bottom}); }
    void draw3DOval(const YRect& rect, bool raised);
    /// Degrees, counter-clockwise from three o'clock. Pies and chords are filled.
    void drawArc(const YRect& rect, double start, double sweep);
    void drawPie(const YRect& rect, double start, double sweep);
    void drawChord(const YRect& rect, double start, double sweep);

    void fillTriangle(QPoint first, QPoint second, QPoint third);
    void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3) { fillTriangle({x1, y1}, {x2, y2}, {x3, y3}); }
    void fillPolygon(std::span<const QPoint> points);

    /// One line of text; `alignment` says which of its edges or middles lies at the point.
    void drawString(const QString& text, QPoint point, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    void drawString(const QString& text, int x, int y) { drawString(text, QPoint(x, y)); }
    /// One line, cut with an ellipsis when too long. Outside copy mode only the rectangle's outline.
    void drawString(const QString& text, const YRect& rect, Qt::Alignment alignment = Qt::AlignCenter);
    /// Lines broken at line feeds and between words; the last one that fits ends with an ellipsis when more follows.
    void drawParagraph(const QString& text, const YRect& rect, Qt::Alignment alignment = Qt::AlignLeft);
    /// One line turned counter-clockwise about the point.
    void drawRotatedString(const QString& text, QPoint point, double degrees,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    /// (0, 0, width, height) of a text of one or more lines.
    YRect computeTextBounds(const QString& text) const { return computeTextBounds(text, getFont()); }
    /// The same without a context; the answer holds on every medium.
    static YRect computeTextBounds(const QString& text, const QFont& font);
    /// (0, 0, width, height) of one line, moved up by the font's descent.
    YRect computeTextExtents(const QString& text) const;

    /// `source` counts in the image's device-independent pixels; without it the whole image is drawn.
    void drawImage(const QImage& image, const std::optional<YRect>& source, QPoint point);
    void drawImage(const QImage& image, const std::optional<YRect>& source, const YRect& destination);
    /// Paints the dark pixels of `mask` in `color` and leaves the rest.
    void drawMask(const QImage& mask, const std::optional<YRect>& source, QPoint point, const QColor& color);

private:
    friend class YBufferedContext;
    friend class YImageContext;

    void applyPen();
    void applyOrigin();
    /// A line width in logical units, made a whole number of pixels on a screen.
    double thicknessOf(int width) const;
    double lineThickness() const { return thicknessOf(m_penWidth); }
    void drawFrame(const YRect& rect, const QColor& topLeft, const QColor& bottomRight, double thickness);

    std::shared_ptr<YSurface> m_surface;
    QPoint m_origin;
    YRect m_clip; ///< In the surface's coordinates, so that it stays put when the origin moves.
    QColor m_color = colors::black;
    int m_penWidth = 1;
    PenStyle m_penStyle = Solid;
    Mode m_mode = Mode::Copy;
};

/// Something that paints on request.
class YPainter {
public:
    virtual ~YPainter() = default;
    virtual void paint(YGraphics& g) = 0;
};

} // namespace zek
