// Prints headings and tables of text in pages, with a header line and page numbers.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace zek::keelson {

/// Rows of equal length. A table of a single cell is a heading.
struct TextTable {
    bool isHeading() const { return rows.size() == 1 && rows.first().size() == 1; }

    QList<QStringList> rows;
};

/// The page being drawn. Lengths are tenths of a millimetre, and y grows downwards.
struct PrintInfo {
    int page = 1;
    QRect drawArea; ///< The header and the footer each take their strip off it.
    bool continuePrinting = true;
};

/// A derived printer adds its tables, in its constructor or in `GenerateFile`, and gives the header text.
class cBridgedeckPrint {
public:
    /// Without a view nothing is printed.
    explicit cBridgedeckPrint(const QWidget* view);
    virtual ~cBridgedeckPrint() = default;

    /// Draws all pages; it may be called again, as a preview does. False when the printer fails.
    bool print(QPagedPaintDevice& printer);

    void GenerateHeading(const QString& text) { addTable(BuildTable(1, 1, {text})); }
    /// Filled row by row; texts that are missing stay empty and those left over are dropped.
    static TextTable BuildTable(int rows, int columns, const QStringList& texts);
    void addTable(TextTable table);

    struct TableSize {
        std::vector<int> columnWidths;
        std::vector<int> rowHeights;
        int height = 0;
    };
    TableSize GetVertSpace(const TextTable& table, const QPainter& painter) const;
    /// Tenths of a millimetre from a table's left edge to the right edge of the pages of `printer`.
    static int textWidth(const QPagedPaintDevice& printer);

    // For each page, in this order.
    void PrintPageHeader(QPainter& painter, PrintInfo& info);
    void PrintPageFooter(QPainter& painter, PrintInfo& info);
    void PrintPageBody(QPainter& painter, PrintInfo& info);
    /// Whether the page exists, as far as the pages laid out so far tell.
    bool GetContinue(const PrintInfo& info) const;

protected:
    /// Called before printing while there are no tables.
    virtual void GenerateFile() {}
    virtual QString GetHeaderString() const { return {}; }

    // Sized in pixels, which are the page's tenths of a millimetre.
    QFont m_normalFont;
    QFont m_boldFont;

private:
    using Page = std::vector<TextTable>;

    /// True when another page follows.
    bool GeneratePage(QPainter& painter, const PrintInfo& info);
    /// Lays out the pages up to `page`.
    void Paginate(const QPainter& painter, int page, int height);
    /// Moves the next table, with the headings before it, to the page; false when that ends the page.
    bool AssignToCurrentPage(const QPainter& painter, Page& page, int& space);
    void placeRows(Page& page, qsizetype rowCount);
    const QFont& fontOf(const TextTable& table) const { return table.isHeading() ? m_boldFont : m_normalFont; }

    bool m_hasView;
    QList<TextTable> m_tables;
    QList<TextTable> m_unplaced;
    std::vector<Page> m_pages;
};

} // namespace zek::keelson
