#include "plugins/event_list/line_wrap.h"

#include <QFontInfo>
#include <QTextLayout>

#include <algorithm>

namespace zek::annalist {

namespace {

/// Latin letters without combining marks, and the punctuation of Windows-1252, which a font of fixed pitch gives one
/// column each.
bool takesOneColumn(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x20 && code < 0x300) || (code >= 0x2010 && code <= 0x2122);
}

} // namespace

LineWrap::LineWrap(const QFont& font, int width, const QPaintDevice* device)
    : m_font(font), m_device(device), m_metrics(font, device), m_width(std::max(width, 1))
{
    // Glyphs are placed at fractions of a pixel, so a row of many characters is wider than their rounded advances.
    constexpr int sampleLength = 100;
    const double advance = QFontMetricsF(font, device).horizontalAdvance(QString(sampleLength, 'x')) / sampleLength;
    if (QFontInfo(font).fixedPitch() && advance > 0)
        m_columns = std::max(qsizetype(m_width / advance), qsizetype(1));
}

QStringList LineWrap::rows(const QString& line) const
{
    if (hasColumns(line))
        return rowsByColumns(line);
    if (m_metrics.horizontalAdvance(line) <= m_width)
        return {line};
    return rowsByLayout(line);
}

int LineWrap::rowCount(const QString& line) const
{
    // Most events are short; counting their characters keeps a long list quick to lay out.
    if (hasColumns(line) && line.size() <= m_columns)
        return 1;
    return int(rows(line).size());
}

bool LineWrap::hasColumns(const QString& line) const
{
    return m_columns > 0 && std::ranges::all_of(line, takesOneColumn);
}

QStringList LineWrap::rowsByColumns(const QString& line) const
{
    QStringList rows;
    qsizetype start = 0;
    while (line.size() - start > m_columns) {
        // A blank may end a full row; the blanks after a break stay at the end of its row.
        const qsizetype blank = line.lastIndexOf(' ', start + m_columns);
        qsizetype next = blank > start ? blank + 1 : start + m_columns;
        while (next < line.size() && line[next] == ' ')
            ++next;
        rows.append(line.sliced(start, next - start));
        start = next;
    }
    if (start < line.size() || rows.isEmpty())
        rows.append(line.sliced(start));
    return rows;
}

QStringList LineWrap::rowsByLayout(const QString& line) const
{
    QTextLayout layout(line, m_font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(m_width);
        rows.append(line.mid(row.textStart(), row.textLength()));
    }
    layout.endLayout();
    return rows.isEmpty() ? QStringList(QString()) : rows;
}

} // namespace zek::annalist
