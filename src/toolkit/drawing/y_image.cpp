#include "toolkit/drawing/y_image.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_file.h"
#include "toolkit/drawing/archive_io.h"
#include "toolkit/drawing/y_graphics.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace zek {
namespace {

const char* const failureTitle = "Image Load Failure";
constexpr int vectorPixelRatio = 2;

QImage readPicture(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    if (!path.endsWith(".svg", Qt::CaseInsensitive))
        return QImage(path);

    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize() * vectorPixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(vectorPixelRatio);
    return image;
}

QString resourcePath(const QString& name)
{
    if (name.startsWith(u':'))
        return name;
    for (const char* extension : {".svg", ".png", ".bmp"}) {
        const QString path = ":/images/" + name.toLower() + extension;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

} // namespace

YImage::YImage(const QString& resourceName, int cells, const QColor& background)
    : m_name(resourceName), m_background(background)
{
    reportExceptions([&] { YImage::create(resourceName); });
    setImageCount(cells);
}

YImage::YImage(const YFile& file, int cells, const QColor& background)
    : m_name(file.getPath()), m_background(background)
{
    reportExceptions([&] { YImage::create(file); });
    setImageCount(cells);
}

bool YImage::create(const YFile& file)
{
    QImage pixels = readPicture(file.getPath());
    if (pixels.isNull())
        throw YException(failureTitle, format("Unable to load file resource -> '%s'", file.getPath()));
    take(std::move(pixels), file.getPath(), Source::File);
    return true;
}

bool YImage::create(const QString& resourceName)
{
    QImage pixels = readPicture(resourcePath(resourceName));
    if (pixels.isNull())
        throw YException(failureTitle, format("Unable to find resource '%s'", resourceName));
    take(std::move(pixels), resourceName, Source::Resource);
    return true;
}

void YImage::take(QImage pixels, const QString& name, Source source)
{
    m_pixels = std::move(pixels);
    m_size = m_pixels.deviceIndependentSize().toSize();
    m_name = name;
    m_source = source;
    setBackground(m_background);
}

void YImage::setImageCount(int count)
{
    if (count > 0)
        m_cellCount = count;
}

void YImage::setBackground(const QColor& color)
{
    m_background = color;
    m_keyedPixels = m_pixels;
    if (!isLoaded() || !color.isValid())
        return;

    m_keyedPixels.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < m_keyedPixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_keyedPixels.scanLine(y));
        std::replace(row, row + m_keyedPixels.width(), color.rgb(), qRgba(0, 0, 0, 0));
    }
}

void YImage::draw(YGraphics& g, const YRect& destination, const YRect& source) const
{
    g.drawImage(m_pixels, source, destination);
}

void YImage::draw(YGraphics& g, QPoint point, const YRect& source) const
{
    g.drawImage(m_keyedPixels, source, point);
}

void YImage::drawCell(YGraphics& g, const YRect& destination, int cell) const
{
    if (hasCell(cell))
        draw(g, destination, cellSource(cell));
}

void YImage::drawCell(YGraphics& g, QPoint point, int cell) const
{
    if (hasCell(cell))
        draw(g, point, cellSource(cell));
}

void YImage::copy(const YObject& other)
{
    const auto* image = dynamic_cast<const YImage*>(&other);
    if (!image)
        return;
    m_cellCount = image->m_cellCount;
    m_background = image->m_background;
    if (!image->isLoaded() && image->m_source == Source::File)
        create(YFile(image->m_name));
    else
        take(image->m_pixels, image->m_name, image->m_source);
}

void YImage::Serialize(Archive& archive)
{
    int cellWidth = getCellWidth();
    int cellCount = m_cellCount;
    archive.ioSchema(1);
    archive.io(m_name);
    ioChoice(archive, m_source, Source::File);
    archive.io(cellWidth, cellCount);
    ioColor(archive, m_background);

    if (archive.isLoading()) {
        setImageCount(cellCount);
        if (m_source == Source::Resource)
            create(m_name);
    }
}

} // namespace zek
