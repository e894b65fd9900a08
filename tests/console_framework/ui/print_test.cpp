#include "console_framework/ui/printing/bridgedeck_print.h"
#include "support/sandbox.h"

#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <gtest/gtest.h>

namespace zek::keelson {
namespace {

TextTable numberedRows(int count)
{
    QStringList texts;
    for (int row = 1; row <= count; ++row)
        texts.append(QString("r%1").arg(row));
    return cBridgedeckPrint::BuildTable(count, 1, texts);
}

/// The words of each page, on paper whose body is `bodyRows` rows high.
QStringList printedPages(const QList<TextTable>& tables, double bodyRows)
{
    const QWidget view;
    cBridgedeckPrint printer(&view);
    for (const TextTable& table : tables)
        printer.addTable(table);

    const QString path = test::sandbox().path("tables.pdf");
    int rowHeight = 0;
    {
        QPdfWriter scratch(path);
        rowHeight = printer.GetVertSpace(numberedRows(2), QPainter(&scratch)).rowHeights[0];
    }
    QPdfWriter paper(path);
    paper.setPageSize(QPageSize({100, ((bodyRows + 4) * rowHeight + 125) / 10}, QPageSize::Millimeter));
    paper.setPageMargins({});
    EXPECT_TRUE(printer.print(paper));

    QStringList pages = test::pdfText(path).split('\f', Qt::SkipEmptyParts);
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

const TextTable heading{{{"Title"}}};

TEST(TablePrinting, ASplitRepeatsTheFirstRowAndLeavesNoRowAlone)
{
    EXPECT_EQ(printedPages({heading, numberedRows(10)}, 11.1),
              (QStringList{"Title r1 r2 r3 r4 r5 r6 r7 r8 Page 1", "r1 r9 r10 Page 2"}));
}

TEST(TablePrinting, AHeadingMovesWithItsShortTable)
{
    EXPECT_EQ(printedPages({numberedRows(3), heading, numberedRows(4)}, 8),
              (QStringList{"r1 r2 r3 Page 1", "Title r1 r2 r3 r4 Page 2"}));
}

TEST(TablePrinting, ATableTallerThanThePageStillEnds)
{
    EXPECT_EQ(printedPages({numberedRows(3)}, 2.5), (QStringList{"r1 r2 Page 1", "r1 r3 Page 2"}));
    EXPECT_EQ(printedPages({numberedRows(3)}, 1.5), (QStringList{"r1 Page 1", "r2 Page 2", "r3 Page 3"}));
}

} // namespace
} // namespace zek::keelson
