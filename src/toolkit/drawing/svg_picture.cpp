#include "toolkit/drawing/svg_picture.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <limits>
#include <optional>
#include <span>

namespace zek {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr int bitsPerPixel = 32;

QString numbers(std::initializer_list<double> values)
{
    constexpr int significantDigits = 9;
    QStringList texts;
    for (const double value : values)
        texts.append(QString::number(value, 'g', significantDigits));
    return texts.join(u' ');
}

QString pathData(const QPainterPath& path)
{
    QString data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element point = path.elementAt(index);
        // The further points of a curve follow without a letter.
        data += point.isMoveTo() ? u'M' : point.isLineTo() ? u'L' : point.isCurveTo() ? u'C' : u' ';
        data += numbers({point.x, point.y});
    }
    return data;
}

/// XML has no place for control characters, and names from a record may hold any.
QString printable(QString text)
{
    std::ranges::replace_if(
        text, [](QChar character) { return character < u' ' || character.isNonCharacter(); }, QChar(u' '));
    return text;
}

QString pngUrl(const QImage& image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.data().toBase64());
}

} // namespace

class SvgPicture::Engine : public QPaintEngine {
public:
    Engine(const QString& title, QSize size, int unitsPerInch) : QPaintEngine(AllFeatures), m_xml(&m_document)
    {
        const QSizeF millimetres = QSizeF(size) * millimetresPerInch / unitsPerInch;
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(0);
        m_xml.writeStartDocument();
        m_xml.writeStartElement("svg");
        set("xmlns", "http://www.w3.org/2000/svg");
        set("xmlns:xlink", "http://www.w3.org/1999/xlink");
        set("width", numbers({millimetres.width()}) + "mm");
        set("height", numbers({millimetres.height()}) + "mm");
        set("viewBox", QString("0 0 %1 %2").arg(size.width()).arg(size.height()));
        set("stroke-linejoin", "round");
        m_xml.writeTextElement("title", printable(title));
    }

    const QByteArray& document() const { return m_document; }

    Type type() const override { return User; }
    bool begin(QPaintDevice* /*device*/) override { return true; }

    bool end() override
    {
        m_xml.writeEndDocument();
        return true;
    }

    void updateState(const QPaintEngineState& changes) override
    {
        if (changes.state().testFlag(DirtyClipRegion))
            changeClip(changes.clipRegion().boundingRect(), changes);
        if (changes.state().testFlag(DirtyClipPath))
            changeClip(changes.clipPath().boundingRect(), changes);
    }

    void drawPath(const QPainterPath& path) override { writePath(path, state->brush()); }

    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (const QLineF& line : std::span(lines, count)) {
            // A path drops a line of no length, which the pen's cap would show as a dot.
            constexpr QPointF hair(0.001, 0);
            path.moveTo(line.p1());
            path.lineTo(line.isNull() ? line.p2() + hair : line.p2());
        }
        writePath(path, Qt::NoBrush);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QList<QPointF>(points, points + count));
        if (mode != PolylineMode)
            path.closeSubpath();
        writePath(path, mode == PolylineMode ? QBrush() : state->brush());
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFont font = item.font();
        startElement("text");
        set("x", numbers({baseline.x()}));
        set("y", numbers({baseline.y()}));
        set("font-family", font.families().join(", ") + ", sans-serif");
        set("font-size", QString::number(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()));
        if (font.bold())
            set("font-weight", "bold");
        set("xml:space", "preserve");
        setColor("fill", state->pen().color());
        m_xml.writeCharacters(printable(item.text()));
        m_xml.writeEndElement();
    }

    void drawPixmap(const QRectF& destination, const QPixmap& pixmap, const QRectF& source) override
    {
        startElement("image");
        setRect(destination);
        set("preserveAspectRatio", "none");
        set("xlink:href", pngUrl(pixmap.copy(source.toAlignedRect()).toImage()));
        m_xml.writeEndElement();
    }

    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;

private:
    void changeClip(const QRectF& rect, const QPaintEngineState& changes)
    {
        const QRectF onPicture = changes.transform().mapRect(rect);
        if (changes.clipOperation() == Qt::NoClip)
            m_clip.reset();
        else if (changes.clipOperation() == Qt::IntersectClip && m_clip)
            m_clip = m_clip->intersected(onPicture);
        else
            m_clip = onPicture;
    }

    /// Elements that follow each other under one clip share a group.
    void enterClipGroup()
    {
        if (m_groupClip == m_clip)
            return;
        if (std::exchange(m_groupClip, m_clip))
            m_xml.writeEndElement();
        if (!m_clip)
            return;

        const QString id = QString("clip%1").arg(++m_clipCount);
        m_xml.writeStartElement("clipPath");
        set("id", id);
        m_xml.writeEmptyElement("rect");
        setRect(*m_clip);
        // Viewers that know no clipping would paint the rectangle black.
        set("fill", "none");
        m_xml.writeEndElement();
        m_xml.writeStartElement("g");
        set("clip-path", "url(#" + id + ')');
    }

    void startElement(const QString& name)
    {
        enterClipGroup();
        m_xml.writeStartElement(name);
        if (const QTransform to = state->transform(); !to.isIdentity())
            set("transform", "matrix(" + numbers({to.m11(), to.m12(), to.m21(), to.m22(), to.dx(), to.dy()}) + ')');
    }

    void writePath(const QPainterPath& path, const QBrush& brush)
    {
        if (path.isEmpty())
            return;
        startElement("path");
        if (brush.style() == Qt::NoBrush)
            set("fill", "none");
        else
            setColor("fill", brush.color());
        if (brush.style() != Qt::NoBrush && path.fillRule() == Qt::OddEvenFill)
            set("fill-rule", "evenodd");
        if (state->pen().style() != Qt::NoPen)
            setStroke(state->pen());
        set("d", pathData(path));
        m_xml.writeEndElement();
    }

    void setStroke(const QPen& pen)
    {
        const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
        setColor("stroke", pen.color());
        set("stroke-width", numbers({width}));
        if (pen.capStyle() != Qt::FlatCap)
            set("stroke-linecap", pen.capStyle() == Qt::RoundCap ? "round" : "square");

        QStringList dashes;
        for (const double length : pen.dashPattern())
            dashes.append(numbers({length * width}));
        if (!dashes.isEmpty())
            set("stroke-dasharray", dashes.join(u' '));
    }

    void setColor(const QString& property, const QColor& color)
    {
        set(property, color.name());
        if (color.alphaF() < 1)
            set(property + "-opacity", numbers({color.alphaF()}));
    }

    void setRect(const QRectF& rect)
    {
        set("x", numbers({rect.x()}));
        set("y", numbers({rect.y()}));
        set("width", numbers({rect.width()}));
        set("height", numbers({rect.height()}));
    }

    void set(const QString& attribute, const QString& value) { m_xml.writeAttribute(attribute, value); }

    QByteArray m_document;
    QXmlStreamWriter m_xml;
    std::optional<QRectF> m_clip;      ///< The painter's, in the picture's coordinates.
    std::optional<QRectF> m_groupClip; ///< That of the group being written.
    int m_clipCount = 0;
};

SvgPicture::SvgPicture(const QString& title, QSize size, int unitsPerInch)
    : m_size(size), m_unitsPerInch(unitsPerInch), m_engine(std::make_unique<Engine>(title, size, unitsPerInch))
{
}

SvgPicture::~SvgPicture() = default;

QByteArray SvgPicture::document() const
{
    return m_engine->document();
}

QPaintEngine* SvgPicture::paintEngine() const
{
    return m_engine.get();
}

int SvgPicture::metric(PaintDeviceMetric which) const
{
    switch (which) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * millimetresPerInch / m_unitsPerInch);
    case PdmHeightMM:
        return qRound(m_size.height() * millimetresPerInch / m_unitsPerInch);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_unitsPerInch;
    case PdmDepth:
        return bitsPerPixel;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDevicePixelRatio:
        return 1;
    default:
        return QPaintDevice::metric(which);
    }
}

} // namespace zek
