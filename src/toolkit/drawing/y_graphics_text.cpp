// The text of a drawing context.
#include "toolkit/drawing/y_graphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace zek {
namespace {

constexpr int oneLine = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip;
constexpr QChar ellipsis(0x2026);

QStringList breakIntoLines(QString text, const QFont& font, int width)
{
    text.remove(u'\r').replace(u'\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(qRound(8 * QFontMetricsF(font).horizontalAdvance(u'x'))); // As `QPainter` sets its tabs.
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString content = text.mid(line.textStart(), line.textLength());
        while (!content.isEmpty() && content.back().isSpace())
            content.chop(1);
        lines.append(content);
    }
    layout.endLayout();
    return lines;
}

} // namespace

void YGraphics::drawString(const QString& text, QPoint point, Qt::Alignment alignment)
{
    painter().drawText(QRectF(point, QSizeF(0, 0)), oneLine | alignment.toInt(), text);
}

void YGraphics::drawString(const QString& text, const YRect& rect, Qt::Alignment alignment)
{
    if (m_mode != Mode::Copy) {
        drawRect(rect);
        return;
    }
    if (text.isEmpty() || rect.width() <= 0 || !contains(rect.grown(0, getFont().pixelSize())))
        return;
    // Measured widths are rounded, and a text must fit the rectangle that was measured for it.
    const int room = rect.width() + 1;
    const QFontMetricsF metrics(getFont());
    // Eliding counts tabs wider than they are drawn.
    const bool fitsWithTabs = text.contains(u'\t') && metrics.size(oneLine, text).width() <= room;
    const QString shown = fitsWithTabs ? text : metrics.elidedText(text, Qt::ElideRight, room);
    painter().drawText(QRectF(rect.toQRect()), oneLine | alignment.toInt(), shown);
}

void YGraphics::drawParagraph(const QString& text, const YRect& rect, Qt::Alignment alignment)
{
    const int lineHeight = QFontMetrics(getFont()).lineSpacing();
    QStringList lines = breakIntoLines(text, getFont(), rect.width() + 1);
    const int room = std::max(1, (rect.height() + lineHeight / 4) / lineHeight);
    if (lines.size() > room) {
        lines.resize(room);
        lines.last() += ellipsis;
    }

    YRect band(rect.left, rect.top, rect.right, rect.top + lineHeight);
    for (const QString& line : lines) {
        drawString(line, band, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        band = band.translated(0, lineHeight);
    }
}

void YGraphics::drawRotatedString(const QString& text, QPoint point, double degrees, Qt::Alignment alignment)
{
    YGraphics turned(*this);
    turned.painter().translate(point);
    turned.painter().rotate(-degrees);
    turned.drawString(text, QPoint(), alignment);
}

YRect YGraphics::computeTextBounds(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int lineCount = static_cast<int>(text.count(u'\n')) + 1;
    return {0, 0, metrics.size(Qt::TextExpandTabs, text).width(), lineCount * metrics.lineSpacing()};
}

YRect YGraphics::computeTextExtents(const QString& text) const
{
    const QFontMetrics metrics(getFont());
    return YRect(0, 0, metrics.horizontalAdvance(text), metrics.height()).translated(0, -metrics.descent());
}

} // namespace zek
