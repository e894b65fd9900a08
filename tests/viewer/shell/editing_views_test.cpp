// The viewer's panes and views, each opened on records of every kind: none of them edits in place, so none holds an
// edit that a click, a command or a close could lose.
#include "support/command_endings.h"
#include "support/editing_views.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/shell_fixture.h"
#include "viewer/shell/views/view_choices.h"

#include <QTreeWidgetItemIterator>

#include <gmock/gmock.h>

namespace zek::sarvex {
namespace {

using orsel::Product;
using test::sandbox;
using testing::IsEmpty;
using ViewerPanes = ShellFixture;

TEST_F(ViewerPanes, NoneEditsInPlaceOnARecordOfAnyKindInAnyView)
{
    const std::pair<QString, test::RecordBuilder> records[] = {
        {"line", test::faultRecord({Product::Kdrv})},
        {"bus", test::faultRecord({Product::Sdrv})},
        {"trend", test::trendLogRecord({Product::Sdrv})},
        {"plain", test::faultRecord({Product::Gdrv})},
    };
    QStringList editing;
    int itemViews = 0;
    const auto look = [&](const QString& where) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            itemViews += int(window->findChildren<QAbstractItemView*>().size());
            for (const QAbstractItemView* view : test::editingViewsUnder(*window))
                editing << where + ": " + test::nameOf(*view);
        }
    };
    for (const auto& [name, builder] : records) {
        RecordNode& record = open(builder, name);
        for (QTreeWidgetItemIterator node(&tree()); *node; ++node)
            (*node)->setExpanded(true);
        look(name + ", tree");
        const CBrevet shown(sandbox().path(name + ".vrr"));
        for (const QString& view : offeredViews(&shown)) {
            tree().setCurrentItem(&record);
            frame().CreateViewByName(view);
            QCoreApplication::processEvents();
            look(name + ", " + view);
        }
    }
    EXPECT_THAT(editing, IsEmpty()) << editing.join('\n').toStdString();
    // The walk saw the tree pane and the views' own lists, if any.
    EXPECT_GT(itemViews, 0);
    EXPECT_GE(tabs().GetTabCount(), 4);
}

// Every command of the viewer's table, chosen while a cell is being edited, works on what the edit stored.
TEST(ViewerCommandTable, EveryCommandFindsAnEditThatItEndsStored)
{
    test::expectEveryCommandFindsTheEditStored(commandTable());
}
} // namespace
} // namespace zek::sarvex
