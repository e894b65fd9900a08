#include "plugins/config_editor/views/analog/cdr_grid_view.h"
#include "plugins/config_editor/views/analog/channel_drag_tree.h"

#include "../pmu/fake_editor.h"
#include "platform/ui/grid.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QMimeData>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

struct CDRView : testing::Test {
    explicit CDRView(int generation = generation::r3With18Channels, int sampleRate = defaultSampleRate,
                     int elements = 6)
        : builder({.version = 203, .generation = generation, .sampleRate = sampleRate})
    {
        for (int element = 1; element <= elements; ++element) {
            builder.element(QString("Line%1").arg(element));
            builder.threePhase("V");
        }
        builder.configuration().cdrIds.emplace_back();
    }

    cCDRGridView& open()
    {
        cCDRGridView& view = editor.open<cCDRGridView>(configuration().channelGroup(0).cdrChannels.front());
        editor.show();
        return view;
    }

    CVoranCfg& configuration() { return builder.configuration(); }

    /// The drag texts of the tree's channel leaves, in tree order.
    static QStringList leaves(const ChannelDragTree& tree)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(const_cast<ChannelDragTree*>(&tree)); *it; ++it) {
            if (!tree.dragTextOf(**it).isEmpty())
                texts << tree.dragTextOf(**it);
        }
        return texts;
    }

    test::ConfigurationBuilder builder;
    fake::FakeEditor editor{configuration()};
};

TEST_F(CDRView, EighteenDroppedChannelsAtTenRecordsASecondLastFortyFourDays)
{
    cCDRGridView& view = open();
    const QStringList channels = leaves(view.tree());
    ASSERT_EQ(channels.size(), 18) << "the DC input is not offered";
    EXPECT_EQ(channels.front(), "Line1:Va");
    EXPECT_EQ(view.retentionText(), "0");
    EXPECT_EQ(editor.changed, 0);

    for (int row = 1; row <= 18; ++row)
        ASSERT_TRUE(view.grid().cells().storeText(row, 1, channels[row - 1], GridModel::Origin::Dropped)) << row;
    view.rateChoice().setCurrentText("10");
    EXPECT_EQ(view.retentionText(), "44");
    EXPECT_TRUE(editor.changed & change::value);

    ChangeFlags changed = 0;
    ASSERT_TRUE(view.SaveData(changed));
    const std::vector<CCDR>& stored = configuration().channelGroup(0).cdrChannels;
    EXPECT_EQ(stored[0].inputIndex, 0);
    EXPECT_EQ(stored[17].inputIndex, 17);
    EXPECT_EQ(stored[18].inputIndex, CCDR::noInput);
    EXPECT_EQ(configuration().cdrIds.front().reportingRate, 10);
}

TEST_F(CDRView, ATextThatNamesNoChannelIsRefusedAndUnassignedClears)
{
    cCDRGridView& view = open();
    GridModel& cells = view.grid().cells();
    EXPECT_FALSE(cells.storeText(3, 1, "Line9:Va", GridModel::Origin::Dropped));
    EXPECT_EQ(cells.value(3, 1), "<unassigned>");
    ASSERT_TRUE(cells.storeText(3, 1, "Line2:Vb", GridModel::Origin::Dropped));
    EXPECT_EQ(configuration().channelGroup(0).cdrChannels[2].inputIndex, 4);
    ASSERT_TRUE(cells.storeText(3, 1, "<unassigned>"));
    EXPECT_EQ(configuration().channelGroup(0).cdrChannels[2].inputIndex, CCDR::noInput);
    EXPECT_THAT(cells.choicesAt(3, 1), testing::Contains("<unassigned>"));
}

TEST_F(CDRView, ARowNamingAnEmptySlotShowsUnassigned)
{
    configuration().channelGroup(0).cdrChannels[0].inputIndex = 30;
    configuration().channelGroup(0).cdrChannels[1].inputIndex = 2;
    cCDRGridView& view = open();
    EXPECT_EQ(view.grid().cells().value(1, 1), "<unassigned>");
    EXPECT_EQ(view.grid().cells().value(2, 1), "Line1:Vc");
    EXPECT_EQ(view.grid().cells().value(0, 1), "Selected Channels              ");
}

struct FastCDRView : CDRView {
    FastCDRView() : CDRView(generation::r3With36Channels, highestSampleRate, 2) {}
};

TEST_F(FastCDRView, ThirtySixChannelsAt384SamplesKeepNineRowsAndNoDCInput)
{
    configuration().channelGroup(0).cdrChannels[12].inputIndex = 1;
    builder.element("Line1").analog("DC");
    cCDRGridView& view = open();
    EXPECT_THAT(leaves(view.tree()),
                testing::ElementsAre("Line1:Va", "Line1:Vb", "Line1:Vc", "Line2:Va", "Line2:Vb", "Line2:Vc"));
    EXPECT_EQ(view.grid().cells().rowCount(), 10);
    EXPECT_EQ(configuration().channelGroup(0).cdrChannels[12].inputIndex, CCDR::noInput);
}

TEST_F(CDRView, FiftyHertzOffersItsOwnRates)
{
    configuration().identification.systemFrequency = 50;
    configuration().cdrIds.front().reportingRate = 6;
    cCDRGridView& view = open();
    ASSERT_EQ(view.rateChoice().count(), 4);
    EXPECT_EQ(view.rateChoice().itemText(0), "5");
    EXPECT_EQ(view.rateChoice().currentText(), "5");
}

} // namespace
} // namespace zek::cfgedit

namespace zek::cfgedit {
namespace {

TEST_F(CDRView, OnlyChannelNodesDragTheirNamesIntoARow)
{
    cCDRGridView& view = open();
    ChannelDragTree& tree = view.tree();
    const QList<QTreeWidgetItem*> found = tree.findItems("Vb", Qt::MatchRecursive | Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    QTreeWidgetItem* channel = found.front();
    std::unique_ptr<QMimeData> dragged(tree.model()->mimeData({tree.indexOf(channel)}));
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->text(), "Line1:Vb");
    EXPECT_EQ(tree.model()->mimeData({tree.indexOf(channel->parent())}), nullptr) << "a class node";

    // The grid stores a dropped text as the user's own.
    ASSERT_TRUE(view.grid().cells().storeText(5, 1, dragged->text(), GridModel::Origin::Dropped));
    EXPECT_EQ(configuration().channelGroup(0).cdrChannels[4].inputIndex, 1);
}

TEST_F(CDRView, WhileTheEditorIsLockedTheGridTreeAndRateTakeNothing)
{
    cCDRGridView& view = open();
    view.EnableControls(false);
    for (QWidget* control : std::initializer_list<QWidget*>{&view.grid(), &view.tree(), &view.rateChoice()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    view.EnableControls(true);
    EXPECT_TRUE(view.grid().isEnabled());
}

} // namespace
} // namespace zek::cfgedit
