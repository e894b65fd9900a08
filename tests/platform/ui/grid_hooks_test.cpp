#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zek {
namespace {

TEST(GridStyles, ADerivedStyleFollowsItsBaseInEveryGridThatSharesThem)
{
    GridStyles styles;
    styles.define("base", {.backColor = Qt::white});
    styles.derive("locked", "base", [](GridStyle& style) { style.readOnly = true; });
    Grid first;
    Grid second;
    for (Grid* grid : {&first, &second}) {
        grid->cells().shareStyles(&styles);
        grid->cells().setSize(1, 1);
        grid->cells().setCellStyle(0, 0, "locked");
    }
    const QSignalSpy restyled(&second.cells(), &GridModel::dataChanged);
    styles.define("base", {.backColor = Qt::gray});
    EXPECT_EQ(restyled.size(), 1);
    for (Grid* grid : {&first, &second}) {
        EXPECT_EQ(grid->cells().index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
        EXPECT_FALSE(grid->cells().flags(grid->cells().index(0, 0)).testFlag(Qt::ItemIsEditable));
    }
    // A style based on itself, or on a loop, reads as the default.
    styles.derive("loop", "loop", [](GridStyle& style) { style.bold = true; });
    EXPECT_TRUE(styles.resolve("loop").bold);
    EXPECT_FALSE(styles.resolve("unknown").readOnly);
}

TEST(GridHooks, TheStoreHookDecidesWhatACellKeepsAndCheckBoxesGoThroughIt)
{
    GridModel cells;
    cells.setSize(2, 2);
    cells.defineStyle("check", {.checkBox = true});
    cells.setCellStyle(0, 1, "check");
    std::vector<GridModel::Origin> origins;
    cells.setStoreHook([&](int, int column, const QString& text, GridModel::Origin origin) -> std::optional<QString> {
        origins.push_back(origin);
        if (column == 0 && text == "refused")
            return std::nullopt;
        return column == 0 ? text.trimmed() : text;
    });
    const QSignalSpy edited(&cells, &GridModel::cellEdited);

    EXPECT_TRUE(cells.setData(cells.index(0, 0), " 12 ", Qt::EditRole));
    EXPECT_EQ(cells.value(0, 0), "12");
    EXPECT_TRUE(cells.setData(cells.index(0, 0), "refused", Qt::EditRole));
    EXPECT_EQ(cells.value(0, 0), "12");
    EXPECT_TRUE(cells.setData(cells.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cells.value(0, 1), "1");
    EXPECT_EQ(cells.index(0, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_TRUE(cells.storeText(1, 0, "dropped", GridModel::Origin::Dropped));
    EXPECT_EQ(origins.back(), GridModel::Origin::Dropped);
    EXPECT_EQ(edited.size(), 3);

    cells.setCellLook(1, 1, {.readOnly = true, .choices = QStringList{"a", "b"}});
    EXPECT_FALSE(cells.storeText(1, 1, "a"));
    EXPECT_EQ(cells.choicesAt(1, 1), (QStringList{"a", "b"}));
    cells.setChoicesHook([](int row, int) -> std::optional<QStringList> {
        return row == 1 ? std::optional(QStringList{"x"}) : std::nullopt;
    });
    EXPECT_EQ(cells.choicesAt(1, 1), QStringList{"x"});
}

TEST(GridHooks, FrozenRowsAndColumnsStayInViewWhileTheRestScrolls)
{
    Grid grid;
    grid.cells().setSize(60, 30);
    for (int row = 0; row < 60; ++row) {
        for (int column = 0; column < 30; ++column)
            grid.cells().setValue(row, column, QString("%1:%2").arg(row).arg(column));
    }
    grid.resize(300, 200);
    grid.setFrozen(2, 1);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QTest::qWait(20);
    const auto panes = grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 3);
    const QTableView* top = panes[0];
    const QTableView* left = panes[1];
    const QTableView* corner = panes[2];
    EXPECT_EQ(top->height(), grid.rowHeight(0) + grid.rowHeight(1));
    EXPECT_EQ(left->width(), grid.columnWidth(0));
    EXPECT_EQ(top->horizontalScrollBar()->value(), grid.horizontalScrollBar()->value());
    EXPECT_EQ(left->verticalScrollBar()->value(), grid.verticalScrollBar()->value());
    EXPECT_EQ(corner->indexAt(QPoint(2, 2)), grid.cells().index(0, 0));
    EXPECT_TRUE(corner->isVisible());
}

} // namespace
} // namespace zek
