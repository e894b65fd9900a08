#include "toolkit/components/widgets/y_label.h"

#include "toolkit/components/core/y_container.h"
#include "toolkit/components/dialogs/y_component_dialog.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/drawing/y_image.h"

#include <QRegularExpression>

#include <cmath>

namespace zek {

namespace {

constexpr int Margin = 2;

/// Each version of the archive form added a block.
enum Schema { WithText = 1, WithAlignment, WithBackground, WithTextColor, WithImageColor };

constexpr Qt::AlignmentFlag HorizontalFlags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr Qt::AlignmentFlag VerticalFlags[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

int fontHeight()
{
    return YComponent::getUnitSize() * 4 / 5;
}

/// A text that is a little too long is set smaller, as its end may hold a unit or the last digits of a time.
void shrinkFontToFit(YGraphics& g, const QString& text, int width)
{
    constexpr double leastShare = 0.8;
    const int needed = g.computeTextExtents(text).width();
    if (needed <= width + 1)
        return;
    QFont font = g.getFont();
    const int size = font.pixelSize();
    font.setPixelSize(std::max(size * width / needed, static_cast<int>(std::ceil(size * leastShare))));
    g.setFont(font);
}

/// The sign and the digits before the decimal point; empty unless the text begins with a number.
QString wholePartOf(const QString& text)
{
    static const QRegularExpression wholePart(R"(^[+-]?\d+(?=[. ]))");
    return wholePart.match(text).captured();
}

class LabelDialog : public YComponentDialog {
public:
    LabelDialog(QWidget* parent, YLabel& label) : YComponentDialog(parent, label, "Label"), m_label(label)
    {
        addEdit(TextId, "Text");
        setItemText(TextId, label.getText());
    }

private:
    static constexpr int TextId = 100;

    void OnOK() override
    {
        m_label.setText(getItemText(TextId));
        m_label.invalidate();
        YComponentDialog::OnOK();
    }

    YLabel& m_label;
};

void drawTriangle(YGraphics& g, const YRect& box, bool solid)
{
    const QPoint apex(box.center().x(), box.center().y() - box.height() / 2);
    const QPoint baseLeft(box.left, box.bottom);
    if (solid)
        g.fillTriangle(apex, box.bottomRight(), baseLeft);
    else
        g.drawPolyline(std::array{apex, box.bottomRight(), baseLeft, apex});
}

void drawCrossing(YGraphics& g, const YRect& box)
{
    // On a screen the rising line would start a pixel below the box.
    const int lift = g.isPrinting() ? 0 : 1;
    g.drawLine(box.topLeft(), box.bottomRight());
    g.drawLine(box.left, box.bottom - lift, box.right, box.top - lift);
}

} // namespace

YLabel::YLabel(const QString& name) : YComponent(name)
{
    setSize(gridSize(6, 2));
    setForeground(colors::white);
    setStretch(CornerPads);
}

YLabel::~YLabel() = default;

QFont YLabel::getFont()
{
    return YGraphics::fontOfHeight(fontHeight());
}

void YLabel::setHorizontalAlignment(int alignment)
{
    if (alignment >= AlignLeft && alignment <= AlignRight)
        m_horizontalAlignment = alignment;
}

void YLabel::setVerticalAlignment(int alignment)
{
    if (alignment >= AlignTop && alignment <= AlignBottom)
        m_verticalAlignment = alignment;
}

void YLabel::setFillStyle(int style)
{
    if (style == Transparent || style == Filled)
        m_fillStyle = style;
}

void YLabel::setImageIndex(int index)
{
    m_imageIndex = index < 0 ? NoGlyph : index % GlyphCount;
}

void YLabel::setImage(std::shared_ptr<YImage> image)
{
    if (image == m_image)
        return;
    m_image = std::move(image);
    m_imageIndex = m_image ? Circle : NoGlyph;
}

YRect YLabel::getClientRect() const
{
    return getExtents().shrunk(Margin);
}

YRect YLabel::getContentRect() const
{
    const int shift = m_sunken && iStyle == RaisedStyle ? 1 : 0;
    return getClientRect().translated(shift, shift);
}

QSize YLabel::getMinimumSize() const
{
    const int side = getUnitSize() * 2 / 3;
    return {side, side};
}

void YLabel::paint(YGraphics& g)
{
    if (m_fillStyle == Filled)
        drawBackground(g);
    g.setFont(getFont());
    g.setColor(colors::black);
    drawForeground(g);
}

void YLabel::drawBackground(YGraphics& g) const
{
    const YRect extents = getExtents();
    g.fillRect(extents, m_userBackground ? m_userColor : faceColor(YComponent::getBackground()));
    if (m_border)
        drawStyledFrame(g, m_sunken && iStyle == PlainStyle ? extents.shrunk(1) : extents, getForeground());
}

void YLabel::drawForeground(YGraphics& g) const
{
    const int unit = getUnitSize();
    const YRect content = getContentRect();
    const bool hasGlyph = m_imageIndex != NoGlyph;

    if (!m_text.isEmpty()) {
        YRect textRect = content;
        // In a cell lower than the font, the next cell would paint over the descenders.
        if (m_verticalAlignment == AlignMiddle && getSize().height() < fontHeight())
            textRect = textRect.translated(0, -1);
        if (hasGlyph)
            textRect.left += unit * 2 / 3;
        const int spareWidth = m_decimalAligned ? textRect.width() - g.computeTextExtents(m_text).width() : 0;
        if (spareWidth > 0)
            textRect.left += std::min(decimalIndent(g), spareWidth);
        YGraphics lettering(g);
        shrinkFontToFit(lettering, m_text, textRect.width());
        lettering.setColor(m_textColor);
        lettering.drawString(m_text, textRect,
                             HorizontalFlags[m_horizontalAlignment] | VerticalFlags[m_verticalAlignment]);
    }
    if (!hasGlyph)
        return;

    const int side = unit / 2;
    const YRect glyphRect({content.left, content.top + (content.height() - side) / 2}, {side, side});
    if (m_hatchGlyph)
        drawHatchGlyph(g, glyphRect, m_imageColor);
    else
        drawGlyph(g, glyphRect, m_imageColor);
}

int YLabel::decimalIndent(const YGraphics& g) const
{
    const QString whole = wholePartOf(m_text);
    if (whole.isEmpty() || !getParent())
        return 0;
    int widest = 0;
    for (const YLabel* label : getParent()->getComponentsOf<YLabel>()) {
        if (label->m_decimalAligned)
            widest = std::max(widest, g.computeTextExtents(wholePartOf(label->m_text)).width());
    }
    return widest - g.computeTextExtents(whole).width();
}

void YLabel::drawHatchGlyph(YGraphics& g, const YRect& rect, const QColor& color) const
{
    using enum YGraphics::Hatch;
    constexpr std::array hatches = {BackwardDiagonal, Cross, DiagonalCross, Horizontal, Vertical, ForwardDiagonal};
    g.fillHatchedRect(rect, colors::white, color, hatches[std::max(m_imageIndex, 0) % hatches.size()]);
}

void YLabel::drawGlyph(YGraphics& g, const YRect& rect, const QColor& color) const
{
    const YRect box = rect.shrunk(1);
    g.setColor(color);
    switch (m_imageIndex) {
    case Circle:
        g.drawOval(box);
        break;
    case Square:
        g.drawRect(box);
        break;
    case SolidCircle:
        g.fillOval(box);
        break;
    case SolidSquare:
        g.fillRect(box);
        break;
    case Triangle:
    case SolidTriangle:
        drawTriangle(g, box, m_imageIndex == SolidTriangle);
        break;
    case Crossing:
        drawCrossing(g, box);
        break;
    default:
        break;
    }
}

void YLabel::drawFocus(YGraphics& g)
{
    g.setColor(colors::midGray, 1, YGraphics::Dot);
    g.drawRect(getClientRect());
}

bool YLabel::properties(QWidget* parent)
{
    return LabelDialog(parent, *this).DoModal();
}

void YLabel::copy(const YObject& other)
{
    YComponent::copy(other);
    const auto* label = dynamic_cast<const YLabel*>(&other);
    if (!label)
        return;

    m_text = label->m_text;
    m_fillStyle = label->m_fillStyle;
    m_imageIndex = label->m_imageIndex;
    m_reservedSize = label->m_reservedSize;
    m_horizontalAlignment = label->m_horizontalAlignment;
    m_verticalAlignment = label->m_verticalAlignment;
    m_userColor = label->m_userColor;
    m_textColor = label->m_textColor;
    m_imageColor = label->m_imageColor;
    m_border = label->m_border;
    m_userBackground = label->m_userBackground;
    m_hatchGlyph = label->m_hatchGlyph;
    m_decimalAligned = label->m_decimalAligned;
    if (label->m_image)
        m_image = cloneOf(*label->m_image);
}

void YLabel::Serialize(Archive& archive)
{
    YComponent::Serialize(archive);
    const int schema = archive.ioSchema(WithImageColor);
    if (schema < WithText)
        return;

    bool userBackground = m_userBackground;
    archive.io(m_text);
    ioFlags(archive, {&m_border, &userBackground});
    archive.io(m_reservedSize);
    setFillStyle(ioValue(archive, m_fillStyle));
    setImageIndex(ioValue(archive, m_imageIndex));
    if (m_imageIndex != NoGlyph) {
        if (archive.isStoring())
            archive.writeObject(m_image.get());
        else
            m_image = archive.readObject<YImage>();
    }

    if (schema >= WithAlignment) {
        setHorizontalAlignment(ioValue(archive, m_horizontalAlignment));
        setVerticalAlignment(ioValue(archive, m_verticalAlignment));
    }
    if (schema >= WithBackground) {
        m_userBackground = userBackground;
        ioColor(archive, m_userColor);
    }
    if (schema >= WithTextColor)
        ioColor(archive, m_textColor);
    if (schema >= WithImageColor)
        ioColor(archive, m_imageColor);
}

QString YLabel::paramString() const
{
    return QString("%1, Text=\"%2\"").arg(YComponent::paramString(), m_text);
}

} // namespace zek
