#include "platform/ui/grid.h"
#include "platform/ui/tree_control.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zek {
namespace {

struct Tree : testing::Test {
    Tree()
    {
        tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const char* text : {"a", "b", "c"})
            items.append(new QTreeWidgetItem(&tree, {text}));
        tree.show();
    }

    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, tree.visualItemRect(items[row]).center());
    }

    TreeControl tree;
    QList<QTreeWidgetItem*> items;
};

TEST_F(Tree, KeepsTheOrderOfSelectionAlsoOfGreyedItems)
{
    TreeControl::setGreyed(*items[2], true);
    click(2);
    click(0, Qt::ControlModifier);
    click(1, Qt::ControlModifier);
    EXPECT_EQ(tree.selectedInOrder(), (QList{items[2], items[0], items[1]}));
    delete items[2];
    EXPECT_EQ(tree.firstSelected(), items[0]);
}

TEST_F(Tree, TheGuardStopsTheUserButNotTheProgram)
{
    click(0);
    tree.setSelectionGuard([](QTreeWidgetItem*) { return false; });
    click(1);
    QTest::keyClick(&tree, Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_C);
    QTest::keyClick(&tree, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tree.selectedInOrder(), QList{items[0]});
    EXPECT_EQ(tree.currentItem(), items[0]);

    tree.setCurrentItem(items[2], 0, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(tree.selectedInOrder(), QList{items[2]});
}

TEST_F(Tree, AnItemTakesOnlyTheNamesThatTheHandlerAccepts)
{
    items[0]->setFlags(items[0]->flags() | Qt::ItemIsEditable);
    tree.setCurrentItem(items[0]);
    tree.setRenameHandler([](QTreeWidgetItem&, const QString& text) { return !text.contains(':'); });
    const QSignalSpy opened(&tree, &TreeControl::itemOpened);
    for (const auto& [name, result] : {std::pair("x:y", "a"), std::pair("new", "new")}) {
        tree.editItem(items[0]);
        const QPointer<QLineEdit> editor = tree.findChildren<QLineEdit*>().last();
        editor->setText(name);
        QTest::keyClick(editor, Qt::Key_Return);
        // The name is taken after the editor has gone; a refused one never is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor && items[0]->text(0) == result; }));
        QTest::qWait(10);
        EXPECT_EQ(items[0]->text(0), result);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST(Grid, NamedStylesDecideLookAndEditor)
{
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(1, 2);
    cells.defineStyle("reading", {.readOnly = true, .decimals = 1});
    cells.defineStyle("switch", {.choices = {"Off", "On"}});
    cells.setCellStyle(0, 0, "reading");
    cells.setCellStyle(0, 1, "switch");
    const QSignalSpy edited(&cells, &GridModel::cellEdited);

    cells.setValue(0, 0, "59.96");
    EXPECT_FALSE(cells.setData(cells.index(0, 0), "1", Qt::EditRole));
    EXPECT_EQ(cells.index(0, 0).data().toString(), "60.0");

    cells.setValue(0, 1, "Off");
    grid.edit(cells.index(0, 1));
    QTest::keyClick(grid.findChild<QComboBox*>(), Qt::Key_Down);
    // A choice ends the edit, and is stored once the editor has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edited.size() > 0; }));
    QTest::qWait(20);
    EXPECT_EQ(cells.value(0, 1), "On");
    EXPECT_EQ(edited.size(), 1);
}

TEST(Grid, ReversesMergesAndZooms)
{
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(3, 4);
    cells.defineStyle("set", {.textColor = Qt::black, .backColor = Qt::yellow, .reversed = true});
    cells.setCellStyle(1, 1, "set");
    EXPECT_EQ(cells.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(cells.index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::yellow));

    cells.mergeCells({.row = 0, .column = 1, .columns = 3});
    cells.mergeCells({.row = 2, .column = 3, .columns = 2}); // would reach past the last column
    EXPECT_EQ(grid.columnSpan(0, 1), 3);
    EXPECT_EQ(grid.columnSpan(2, 3), 1);
    cells.setSize(3, 3);
    EXPECT_TRUE(cells.merges().empty());

    cells.setValue(0, 0, "Line1:VaMag:");
    grid.fitColumnsToContents();
    const int width = grid.columnWidth(0);
    const int height = grid.verticalHeader()->defaultSectionSize();
    const QSignalSpy zoomed(&grid, &Grid::zoomChanged);
    grid.setZoom(200);
    EXPECT_GT(grid.columnWidth(0), width * 3 / 2);
    EXPECT_GT(grid.verticalHeader()->defaultSectionSize(), height);
    grid.widenColumn(0, 16);
    grid.setZoom(100);
    EXPECT_EQ(grid.columnWidth(0), width + 16);
    EXPECT_EQ(zoomed.size(), 2);

    cells.setValue(0, 0, "Line1:VaMag:Har:3:");
    grid.growColumnsToContents();
    EXPECT_GT(grid.columnWidth(0), width + 16);
    const int grown = grid.columnWidth(0);
    cells.setValue(0, 0, "V");
    grid.growColumnsToContents();
    EXPECT_EQ(grid.columnWidth(0), grown);
}

TEST(Grid, FittedColumnsMakeRoomForTheTextOfMergedCells)
{
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(8, 4);
    for (int row = 0; row < 8; ++row)
        cells.setValue(row, 1, "Cross Trigger");
    // Over rows the caption may wrap into the rows' height; over columns it must fit on its line.
    cells.setValue(0, 0, "Total Harmonic Distortion");
    cells.mergeCells({.row = 0, .column = 0, .rows = 6});
    cells.setValue(6, 0, "Sag");
    cells.mergeCells({.row = 6, .column = 0, .rows = 2});
    cells.setValue(0, 2, "High Magnitude");
    cells.setValue(1, 2, "1");
    cells.setValue(1, 3, "2");
    cells.mergeCells({.row = 0, .column = 2, .columns = 2});
    grid.fitColumnsToContents();

    const QFontMetrics metrics(grid.font());
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, grid.columnWidth(0), 10000), Qt::TextWordWrap, "Total Harmonic Distortion")
            .height();
    EXPECT_GE(grid.columnWidth(0), metrics.horizontalAdvance("Distortion"));
    EXPECT_LE(wrapped, 6 * grid.rowHeight(0));
    EXPECT_LT(grid.columnWidth(0), metrics.horizontalAdvance("Total Harmonic Distortion"));
    EXPECT_GE(grid.columnWidth(2) + grid.columnWidth(3), metrics.horizontalAdvance("High Magnitude"));

    const int width = grid.columnWidth(2) + grid.columnWidth(3);
    grid.setZoom(200);
    EXPECT_GT(grid.columnWidth(2) + grid.columnWidth(3), width * 3 / 2);
}

TEST(Grid, RepaintsOnlyTheChangedCells)
{
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            cells.setValue(row, column, "1.5");
    }
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.paintedCells() >= 16; }));

    grid.resetPaintedCells();
    cells.setValue(2, 1, "1.5"); // unchanged
    QTest::qWait(50);
    EXPECT_EQ(grid.paintedCells(), 0);
    cells.setValue(2, 1, "2.5");
    cells.setValue(3, 3, "2.5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.paintedCells() >= 2; }));
    QTest::qWait(50);
    EXPECT_EQ(grid.paintedCells(), 2);
}

TEST(Grid, AFrozenCellCountsOnceWhenItIsRedrawn)
{
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(4, 4);
    grid.setFrozen(1, 1);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTest::qWait(50);
    grid.resetPaintedCells();
    cells.setValue(0, 0, "corner");
    cells.setValue(0, 2, "top");
    cells.setValue(2, 0, "left");
    cells.setValue(2, 2, "body");
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.paintedCells() >= 4; }));
    QTest::qWait(50);
    EXPECT_EQ(grid.paintedCells(), 4);
}

TEST(Grid, TheFrozenRowsAndColumnsStayWithTheGridWhateverMovesTheCurrentCell)
{
    // A grid that does not need to scroll: its frozen captions must never scroll on their own either.
    Grid grid;
    GridModel& cells = grid.cells();
    cells.setSize(4, 4);
    for (int row = 0; row < 4; ++row)
        cells.setValue(row, 1, QString("row %1").arg(row));
    grid.setFrozen(2, 2);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const auto panes = grid.findChildren<QTableView*>();
    ASSERT_EQ(panes.size(), 3);
    const auto aligned = [&] {
        return std::ranges::all_of(panes, [](const QTableView* pane) {
            return pane->verticalScrollBar()->value() == 0 && pane->horizontalScrollBar()->value() == 0;
        });
    };
    for (QTableView* pane : panes) {
        pane->setCurrentIndex(grid.model()->index(3, 1));
        pane->scrollTo(grid.model()->index(3, 1), QAbstractItemView::PositionAtTop);
        pane->keyboardSearch("row 3");
        QTest::qWait(20);
        EXPECT_TRUE(aligned());
    }
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace zek
