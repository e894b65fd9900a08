#include "console_framework/ui/printing/bridgedeck_print.h"

#include "platform/core/text.h"
#include "platform/ui/printing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace zek::keelson {

namespace {

constexpr double unitsPerInch = 254;
constexpr int fontHeight = 28; // 8 points
constexpr int tableGap = 10;
constexpr int headingGap = 10;
constexpr int columnGap = 50;
constexpr int tableIndent = 50;
constexpr int ruleGap = 25;
constexpr int footerGap = 50;
constexpr int ruleWidth = 2;

constexpr int fewestRowsToSplit = 5;
constexpr int fewestRowsBeforeSplit = 3;

void drawRule(QPainter& painter, const QRect& area, int y)
{
    painter.fillRect(area.left(), y, area.width(), ruleWidth, Qt::black);
}

void drawText(QPainter& painter, const QRect& place, const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.drawText(place, alignment.toInt() | Qt::TextDontClip | Qt::TextSingleLine, text);
}

qsizetype rowsThatFit(const std::vector<int>& rowHeights, int space)
{
    qsizetype count = 0;
    for (const int height : rowHeights) {
        space -= height;
        if (space < 0)
            break;
        ++count;
    }
    return count;
}

/// A table's rows without their widths. Every row of a table is one line of its font, so laying out pages costs
/// nothing by the length of the texts.
cBridgedeckPrint::TableSize rowSpace(const TextTable& table, const QFont& font, const QPainter& painter)
{
    const int rowHeight = QFontMetrics(font, painter.device()).height();
    cBridgedeckPrint::TableSize size;
    size.rowHeights.assign(std::size_t(table.rows.size()), rowHeight);
    size.height = (table.isHeading() ? headingGap : 0) + rowHeight * int(table.rows.size());
    return size;
}

} // namespace

cBridgedeckPrint::cBridgedeckPrint(const QWidget* view) : m_normalFont("Arial"), m_hasView(view)
{
    m_normalFont.setStyleHint(QFont::SansSerif);
    m_normalFont.setPixelSize(fontHeight);
    m_boldFont = m_normalFont;
    m_boldFont.setBold(true);
}

bool cBridgedeckPrint::print(QPagedPaintDevice& printer)
{
    if (!m_hasView)
        return true;
    if (m_tables.isEmpty())
        GenerateFile();
    m_unplaced = m_tables;
    m_pages.clear();

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.logicalDpiX() / unitsPerInch;
    painter.scale(scale, scale);
    const QRect area(0, 0, int(printer.width() / scale), int(printer.height() / scale));

    for (PrintInfo info; info.continuePrinting; ++info.page) {
        if (info.page > 1 && !printer.newPage())
            return false;
        info.drawArea = area;
        PrintPageHeader(painter, info);
        PrintPageFooter(painter, info);
        PrintPageBody(painter, info);
    }
    if (!painter.end())
        return false;
    const auto* job = dynamic_cast<const QPrinter*>(&printer);
    return !job || bool(printing::finishedJob(*job));
}

TextTable cBridgedeckPrint::BuildTable(int rows, int columns, const QStringList& texts)
{
    TextTable table;
    for (qsizetype row = 0; row < rows && columns > 0; ++row) {
        QStringList cells = texts.mid(row * columns, columns);
        cells.resize(columns);
        table.rows.append(cells);
    }
    return table;
}

void cBridgedeckPrint::addTable(TextTable table)
{
    if (table.rows.isEmpty())
        return;
    m_tables.append(table);
    m_unplaced.append(std::move(table));
}

cBridgedeckPrint::TableSize cBridgedeckPrint::GetVertSpace(const TextTable& table, const QPainter& painter) const
{
    const QFontMetrics metrics(fontOf(table), painter.device());
    TableSize size = rowSpace(table, fontOf(table), painter);
    for (const QStringList& row : table.rows) {
        size.columnWidths.resize(std::max<std::size_t>(size.columnWidths.size(), row.size()));
        for (qsizetype column = 0; column < row.size(); ++column) {
            int& width = size.columnWidths[column];
            width = std::max(width, metrics.horizontalAdvance(row[column]) + columnGap);
        }
    }
    return size;
}

int cBridgedeckPrint::textWidth(const QPagedPaintDevice& printer)
{
    const double scale = printer.logicalDpiX() / unitsPerInch;
    return int(printer.width() / scale) - tableIndent;
}

void cBridgedeckPrint::PrintPageHeader(QPainter& painter, PrintInfo& info)
{
    if (!m_hasView) {
        info.continuePrinting = false;
        return;
    }
    painter.setFont(m_normalFont);
    QRect& area = info.drawArea;
    const int ruleY = area.top() + ruleGap + 2 * painter.fontMetrics().height();
    drawText(painter, area.adjusted(0, ruleGap, 0, 0), GetHeaderString());
    drawRule(painter, area, ruleY);
    area.setTop(ruleY + ruleGap);
}

void cBridgedeckPrint::PrintPageFooter(QPainter& painter, PrintInfo& info)
{
    if (!m_hasView)
        return;
    painter.setFont(m_normalFont);
    QRect& area = info.drawArea;
    const int textHeight = painter.fontMetrics().height();
    const int ruleY = area.bottom() - 2 * textHeight - ruleGap;
    drawRule(painter, area, ruleY);
    drawText(painter, {area.left(), ruleY - textHeight, area.width(), textHeight}, format("Page %d", info.page),
             Qt::AlignHCenter);
    area.setBottom(ruleY - footerGap);
}

void cBridgedeckPrint::PrintPageBody(QPainter& painter, PrintInfo& info)
{
    info.continuePrinting = m_hasView && GeneratePage(painter, info);
}

bool cBridgedeckPrint::GetContinue(const PrintInfo& info) const
{
    return info.page <= std::ssize(m_pages) || !m_unplaced.isEmpty();
}

bool cBridgedeckPrint::GeneratePage(QPainter& painter, const PrintInfo& info)
{
    Paginate(painter, info.page, info.drawArea.height());
    if (info.page < 1 || info.page > std::ssize(m_pages))
        return false;

    int y = info.drawArea.top();
    for (const TextTable& table : m_pages[info.page - 1]) {
        const TableSize size = GetVertSpace(table, painter);
        painter.setFont(fontOf(table));
        if (table.isHeading())
            y += headingGap;
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            QRect cell(info.drawArea.left() + tableIndent, y, 0, size.rowHeights[row]);
            for (qsizetype column = 0; column < table.rows[row].size(); ++column) {
                cell.setWidth(size.columnWidths[column]);
                drawText(painter, cell, table.rows[row][column]);
                cell.translate(cell.width(), 0);
            }
            y += cell.height();
        }
        y += tableGap;
    }
    return info.page < std::ssize(m_pages) || !m_unplaced.isEmpty();
}

void cBridgedeckPrint::Paginate(const QPainter& painter, int page, int height)
{
    while (std::ssize(m_pages) < page && !m_unplaced.isEmpty()) {
        Page& filling = m_pages.emplace_back();
        int space = height + tableGap;
        bool hasRoom = true;
        while (hasRoom && !m_unplaced.isEmpty())
            hasRoom = AssignToCurrentPage(painter, filling, space);
    }
}

bool cBridgedeckPrint::AssignToCurrentPage(const QPainter& painter, Page& page, int& space)
{
    // A heading never ends a page, so headings stand or fall with the table under them.
    qsizetype headings = 0;
    const auto sizeOf = [&](const TextTable& table) { return rowSpace(table, fontOf(table), painter); };
    TableSize size = sizeOf(m_unplaced.first());
    while (m_unplaced[headings].isHeading() && headings + 1 < m_unplaced.size() && size.height + tableGap <= space) {
        space -= size.height + tableGap;
        size = sizeOf(m_unplaced[++headings]);
    }

    const qsizetype rowCount = std::ssize(size.rowHeights);
    const bool fits = size.height + tableGap <= space;
    qsizetype rowsToPlace = rowCount;
    if (!fits) {
        rowsToPlace = rowsThatFit(size.rowHeights, space - tableGap);
        if (rowCount >= fewestRowsToSplit && rowsToPlace >= fewestRowsBeforeSplit)
            rowsToPlace = std::min(rowsToPlace, rowCount - 2); // no row is left on its own
        else if (page.empty())
            rowsToPlace = std::max<qsizetype>(rowsToPlace, 1); // no later page has more room
        else
            return false;
    }

    for (; headings > 0; --headings)
        page.push_back(m_unplaced.takeFirst());
    placeRows(page, rowsToPlace);
    space -= size.height + tableGap;
    return fits;
}

void cBridgedeckPrint::placeRows(Page& page, qsizetype rowCount)
{
    QList<QStringList>& rows = m_unplaced.first().rows;
    page.push_back({rows.first(rowCount)});
    if (rowCount == rows.size())
        m_unplaced.removeFirst();
    else if (rowCount > 1)
        rows.remove(1, rowCount - 1); // the first row is repeated on the next page
    else
        rows.removeFirst(); // repeating it would make no progress
}

} // namespace zek::keelson
