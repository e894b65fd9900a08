#include "plugins/config_editor/views/analog/channel_drag_tree.h"
#include "plugins/config_editor/views/pmu/meter_tree.h"

#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QMimeData>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

TEST(MeterGroupColumns, ShareTheWidth)
{
    EXPECT_THAT(meterColumnWidths(500), testing::ElementsAre(45, 227, 227));
    EXPECT_THAT(meterColumnWidths(100), testing::ElementsAre(10, 45, 44));
    EXPECT_THAT(meterColumnWidths(20), testing::ElementsAre(2, 20, 20));
    EXPECT_THAT(meterColumnWidths(500, 52), testing::ElementsAre(52, 224, 223)) << "labels are not clipped";
}

TEST(MeterTree, ListsEveryMeterOfTheFunctionsTypeAndDragsItsName)
{
    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    const auto volts = builder.threePhase("V");
    builder.sequence(volts);
    builder.frequency(*volts[0]);

    ChannelDragTree tree(ChannelDragTree::QuantityImage);
    buildMeterTree(tree, builder.configuration());
    QStringList dragged;
    QTreeWidgetItem* frequency = nullptr;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if ((*it)->text(0).startsWith("Frequency"))
            frequency = *it;
        if (!tree.dragTextOf(**it).isEmpty())
            dragged << tree.dragTextOf(**it);
    }
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->parent(), tree.topLevelItem(0));
    EXPECT_THAT(dragged, testing::Contains("Line1:VaMag"));
    EXPECT_THAT(dragged, testing::Contains("Line1:V1Mag"));
    EXPECT_THAT(dragged, testing::Not(testing::Contains("Line1:IaMag")));

    QTreeWidgetItem* leaf = tree.findItems("Mag", Qt::MatchRecursive).value(0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->flags() & Qt::ItemIsDragEnabled);
    QTreeWidgetItem* channel = tree.findItems("Va", Qt::MatchRecursive).value(0);
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(channel->flags() & Qt::ItemIsDragEnabled);
}

} // namespace
} // namespace zek::cfgedit

#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/views/pmu/meter_group_grid_view.h"

#include "fake_editor.h"

#include <QGuiApplication>
#include <QPalette>

namespace zek::cfgedit {
namespace {

TEST(MeterGroupView, ADroppedMeterIsStoredIntoTheGroupOnSave)
{
    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    CAnalogCfg& volts = builder.analog("Va");
    CMeterGroup& group = builder.meterGroup("Bus");
    fake::FakeEditor editor(builder.configuration());
    cMeterGroupGridView& view = editor.place(std::make_unique<cMeterGroupGridView>());
    ChangeFlags changed = 0;
    CFiler* previous = nullptr;
    ASSERT_TRUE(view.SetFiler(changed, previous, &group));
    EXPECT_FALSE(editor.saveEnabled);

    ASSERT_TRUE(view.grid().cells().storeText(1, 1, "Line1:VaMag", GridModel::Origin::Dropped));
    EXPECT_TRUE(editor.saveEnabled);
    EXPECT_EQ(group.meters[0].function, nullptr) << "the group changes only when the view saves";
    ASSERT_TRUE(view.SaveData(changed));
    EXPECT_EQ(group.meters[0].function, &volts);
    EXPECT_FALSE(editor.saveEnabled);

    // Locked, as while the close dialogs are up, the cells grey out and take nothing, as in the other views.
    style::enableBase(*editor.gridStyles(), false);
    view.EnableControls(false);
    EXPECT_TRUE(view.grid().cells().styleAt(1, 1).readOnly);
    EXPECT_EQ(view.grid().cells().styleAt(1, 1).backColor, QGuiApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(view.tree().isEnabled());
    style::enableBase(*editor.gridStyles(), true);
    view.EnableControls(true);
    EXPECT_FALSE(view.grid().cells().styleAt(1, 1).readOnly);
    EXPECT_TRUE(view.tree().isEnabled());

    ASSERT_TRUE(view.SetFiler(changed, previous, nullptr));
    ChangeFlags none = 0;
    EXPECT_FALSE(view.SaveData(none)) << "without a group nothing is kept";
}

} // namespace
} // namespace zek::cfgedit
