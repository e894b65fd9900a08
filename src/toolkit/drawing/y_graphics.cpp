// The state of a drawing context; its shapes and its text have files of their own.
#include "toolkit/drawing/y_graphics.h"

#include "toolkit/drawing/y_surface.h"

namespace zek {
namespace {

constexpr int defaultFontHeight = 13;
constexpr double emsPerLineHeight = 0.87;
constexpr int paletteDepth = 8;

bool colorLocked = false;

Qt::PenStyle toQtStyle(YGraphics::PenStyle style)
{
    switch (style) {
    case YGraphics::Dash:
        return Qt::DashLine;
    case YGraphics::Dot:
        return Qt::DotLine;
    case YGraphics::DashDot:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

QPainter::CompositionMode toComposition(YGraphics::Mode mode)
{
    switch (mode) {
    case YGraphics::Mode::Invert:
        return QPainter::RasterOp_NotDestination;
    case YGraphics::Mode::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

YGraphics::YGraphics(QPainter& painter, YMedium medium) : YGraphics(std::make_shared<YSurface>(painter, medium)) {}

YGraphics::YGraphics(QImage& image) : YGraphics(std::make_shared<YSurface>(image)) {}

YGraphics::YGraphics(std::shared_ptr<YSurface> surface) : m_surface(std::move(surface)), m_clip(m_surface->bounds())
{
    QPainter& painter = m_surface->painter();
    painter.save();
    // A preview shrinks the page so far that lines with hard edges would drop out.
    painter.setRenderHint(QPainter::Antialiasing, isPrintPreview());
    painter.setBrush(Qt::NoBrush);
    painter.setFont(defaultFont());
    applyPen();
}

YGraphics::YGraphics(const YGraphics& other)
    : m_surface(other.m_surface), m_origin(other.m_origin), m_clip(other.m_clip), m_color(other.m_color),
      m_penWidth(other.m_penWidth), m_penStyle(other.m_penStyle), m_mode(other.m_mode)
{
    m_surface->painter().save();
}

YGraphics::~YGraphics()
{
    m_surface->painter().restore();
}

void YGraphics::dispose()
{
    setFont(defaultFont());
}

QPainter& YGraphics::painter()
{
    m_surface->markDrawn(m_clip);
    return m_surface->painter();
}

double YGraphics::pixelsPerUnit() const
{
    return m_surface->painter().deviceTransform().m11();
}

YMedium YGraphics::getMedium() const
{
    return m_surface->medium();
}

bool YGraphics::isPrinting() const
{
    return getMedium() == YMedium::Printer || isPrintPreview();
}

bool YGraphics::isHighColor() const
{
    return getColorDepth() > paletteDepth;
}

int YGraphics::getColorDepth() const
{
    const QPaintDevice* device = m_surface->painter().device();
    return device ? device->depth() : 0;
}

void YGraphics::setOrigin(QPoint origin)
{
    m_origin = origin;
    applyOrigin();
}

YGraphics& YGraphics::operator+=(QPoint offset)
{
    setOrigin(m_origin - offset);
    return *this;
}

YGraphics& YGraphics::operator-=(QPoint offset)
{
    return *this += -offset;
}

void YGraphics::applyOrigin()
{
    m_surface->painter().setWorldTransform(QTransform(m_surface->transform()).translate(-m_origin.x(), -m_origin.y()));
}

bool YGraphics::contains(const YRect& rect) const
{
    return m_surface->isWanted(rect.normalized().translated(-m_origin).intersected(m_clip));
}

YRect YGraphics::getClipBounds() const
{
    return m_clip.translated(m_origin);
}

void YGraphics::clipRect(const YRect& rect)
{
    const YRect upright = rect.normalized();
    m_clip = m_clip.intersected(upright.translated(-m_origin));
    m_surface->painter().setClipRect(upright.toQRect(), Qt::IntersectClip);
}

void YGraphics::resetClip()
{
    m_clip = m_surface->bounds();
    m_surface->resetClip();
}

void YGraphics::setClip(const YRect& rect)
{
    resetClip();
    clipRect(rect);
}

void YGraphics::setMode(Mode mode)
{
    m_mode = mode;
    if (getMedium() == YMedium::Screen)
        m_surface->painter().setCompositionMode(toComposition(mode));
}

QFont YGraphics::fontOfHeight(int height, bool bold)
{
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, roundToUnit(height * emsPerLineHeight)));
    font.setBold(bold);
    // Widths that scale evenly, so that a text measured once fits at every zoom and on paper.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

const QFont& YGraphics::defaultFont()
{
    static const QFont font = fontOfHeight(defaultFontHeight);
    return font;
}

void YGraphics::setFont(const QFont& font)
{
    m_surface->painter().setFont(font);
}

const QFont& YGraphics::getFont() const
{
    return m_surface->painter().font();
}

void YGraphics::setColor(const QColor& color, int width, PenStyle style)
{
    if (colorLocked)
        return;
    m_color = isPrintPreview() && getColorDepth() == 1 ? toGray(color) : color;
    m_penWidth = std::max(width, 1);
    m_penStyle = style;
    applyPen();
}

void YGraphics::applyPen()
{
    m_surface->painter().setPen(QPen(m_color, lineThickness(), toQtStyle(m_penStyle), Qt::FlatCap, Qt::RoundJoin));
}

double YGraphics::thicknessOf(int width) const
{
    if (getMedium() != YMedium::Screen)
        return width;
    const double scale = pixelsPerUnit();
    return std::max(1.0, std::floor(width * scale + 0.25)) / scale;
}

QColor YGraphics::toGray(const QColor& color)
{
    const int level = (color.red() * 30 + color.green() * 59 + color.blue() * 11) / 100;
    return {level, level, level};
}

void YGraphics::setColorLock(bool locked)
{
    colorLocked = locked;
}

bool YGraphics::getColorLock()
{
    return colorLocked;
}

} // namespace zek
