#include "plugins/event_list/line_wrap.h"

#include <QTextLayout>

namespace zek::annalist {

LineWrap::LineWrap(const QFont& font, int width)
    : m_font(font), m_metrics(font), m_width(std::max(width, 1)), m_widestCharacter(std::max(m_metrics.maxWidth(), 1))
{
}

QStringList LineWrap::rows(const QString& line) const
{
    if (fitsOneRow(line))
        return {line};
    QTextLayout layout(line, m_font);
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

int LineWrap::rowCount(const QString& line) const
{
    return fitsOneRow(line) ? 1 : int(rows(line).size());
}

bool LineWrap::fitsOneRow(const QString& line) const
{
    // Most events are short; measuring them by their length alone keeps a long list quick to lay out.
    if (line.size() * m_widestCharacter <= m_width && !line.contains('\t'))
        return true;
    return m_metrics.horizontalAdvance(line) <= m_width;
}

} // namespace zek::annalist
