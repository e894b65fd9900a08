#include "plugins/event_list/event_list_print.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"
#include "plugins/event_list/line_wrap.h"

#include <QPagedPaintDevice>

namespace zek::annalist {

namespace {

/// Tenths of a millimetre: letters about 3 mm high, some 8 points.
constexpr int letterHeight = 29;

} // namespace

cEventListPrint::cEventListPrint(const QWidget* view, const QPagedPaintDevice& printer, const QStringList& rows,
                                 QString recorderName, QDateTime fetched)
    : cBridgedeckPrint(view), m_recorderName(std::move(recorderName)), m_fetched(std::move(fetched))
{
    m_normalFont = QFont("Courier");
    m_normalFont.setStyleHint(QFont::TypeWriter);
    m_normalFont.setPixelSize(letterHeight);
    m_boldFont = m_normalFont;
    m_boldFont.setBold(true);
    // The letters are larger on paper than on screen, so a row that fills a wide window would run off the page.
    const LineWrap paper(m_normalFont, textWidth(printer), &printer);
    for (const QString& row : rows)
        m_rows += paper.rows(row);
}

void cEventListPrint::GenerateFile()
{
    // An empty first row, which heads every page, then the lines and an empty last row.
    QStringList cells(QString{});
    cells += m_rows;
    addTable(BuildTable(int(cells.size()) + 1, 1, cells));
}

QString cEventListPrint::GetHeaderString() const
{
    return format("Event List for %s, time %s", m_recorderName, formatTime(m_fetched, "%Y %b %d %H:%M:%S"));
}

} // namespace zek::annalist
