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
