#include "plugins/trend_manager/event_print.h"

namespace zek::drifter {

namespace {

/// Tenths of a millimetre, the page's unit. Courier of 22 points as the screen measures it, 29 of its pixels at 96
/// per inch, is 29 units on the page: letters about 3 mm high, some 8 points.
constexpr int letterHeight = 29;

} // namespace

cTrendEventPrint::cTrendEventPrint(const QWidget* view, QStringList lines, QString header)
    : cBridgedeckPrint(view), m_lines(std::move(lines)), m_header(std::move(header))
{
    m_normalFont = QFont("Courier");
    m_normalFont.setStyleHint(QFont::TypeWriter);
    m_normalFont.setPixelSize(letterHeight);
    m_boldFont = m_normalFont;
    m_boldFont.setBold(true);
}

void cTrendEventPrint::GenerateFile()
{
    if (m_lines.isEmpty())
        return;
    // An empty heading cell, then one row for each event.
    QStringList cells(QString{});
    cells += m_lines;
    addTable(BuildTable(int(cells.size()), 1, cells));
}

} // namespace zek::drifter
