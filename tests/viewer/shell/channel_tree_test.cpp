#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/shell_fixture.h"
#include "viewer/shell/traces/channel.h"

namespace zek::sarvex {
namespace {

using orsel::Product;
using orsel::RecordType;
using test::sandbox;

template <typename Component>
void collect(YComponent* component, std::vector<Component*>& found)
{
    if (auto* match = dynamic_cast<Component*>(component))
        found.push_back(match);
    const auto* container = dynamic_cast<YContainer*>(component);
    for (int index = 0; container && index < container->getComponentCount(); ++index)
        collect(container->getComponent(index), found);
}

class ChannelTree : public ShellFixture {
protected:
    template <typename Component>
    std::vector<Component*> shown()
    {
        std::vector<Component*> found;
        collect<Component>(tabs().GetActiveView()->getCanvas(), found);
        return found;
    }

    static void addChannels(test::RecordBuilder& record, ChannelType type, int count)
    {
        for (int number = 0; number < count; ++number)
            record.addAnalog(type, QStringLiteral("C%1").arg(number), {1, 2, 3, 4});
    }

    /// As with a real mouse, the tree gets every event until the button is released.
    void drag(QTreeWidgetItem& node, QPoint screenPoint)
    {
        QWidget* viewport = tree().viewport();
        const QPoint target = viewport->mapFromGlobal(screenPoint);
        QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(node));
        QMouseEvent move(QEvent::MouseMove, target, screenPoint, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        EXPECT_EQ(appState().draggedChannel.has_value(), node.childCount() == 0);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
    }
};

TEST_F(ChannelTree, GroupsChannelsBySpeedAndType)
{
    test::RecordBuilder record(Product::Voran, RecordType::FaultAndSwing);
    record.addDigital("Steady", std::vector<std::int16_t>(100, 0));
    record.addDigital("Trip", {0, 0, 1, 1, 0, 0});
    addChannels(record, ChannelType::FaultAnalog, 1);
    addChannels(record, ChannelType::FaultPositiveSequence, 5);
    addChannels(record, ChannelType::SwingAnalog, 2);

    RecordNode& node = open(record);
    EXPECT_EQ(childTexts(node), QStringList{"Record Channels"});
    EXPECT_FALSE(isEnabled(Command::AddView));
    node.setExpanded(true);
    node.setExpanded(false);
    node.setExpanded(true);

    EXPECT_TRUE(isEnabled(Command::AddView));
    EXPECT_EQ(childTexts(node), (QStringList{"High Speed Channels", "Low Speed Channels"}));
    EXPECT_EQ(childTexts(*node.child(0)), (QStringList{"Analog", "External", "Positive Sequence"}));
    EXPECT_EQ(childTexts(*node.child(1)), QStringList{"Analog"});

    QTreeWidgetItem& sequences = below(node, {"High Speed Channels", "Positive Sequence"});
    EXPECT_EQ(childTexts(sequences), (QStringList{"C0", "C2", "C4"}));
    EXPECT_EQ(leaf(sequences, 2).channel.number, 4);

    QTreeWidgetItem& digitals = below(node, {"High Speed Channels", "External"});
    EXPECT_EQ(leaf(digitals, 0).image, LeafImage::SteadyDigital);
    EXPECT_EQ(leaf(digitals, 1).image, LeafImage::ChangingDigital);
    EXPECT_EQ(node.record().GetDigitalConfigured(), std::vector{1});
}

TEST_F(ChannelTree, HidesTheRawChannelsOfNewerRelaySwingRecords)
{
    const struct {
        Product product;
        int version;
        int channelCount;
        QStringList listed;
    } cases[] = {
        {Product::Kdrv, 8, 6, {"C4"}}, {Product::Kdrv, 7, 6, {"C0", "C2", "C4"}}, {Product::Hdrv, 9, 16, {"C14"}}};

    for (const auto& [product, version, channelCount, listed] : cases) {
        test::RecordBuilder record(product, RecordType::Swing, version);
        record.processed = true;
        addChannels(record, ChannelType::SwingAnalog, 2);
        addChannels(record, ChannelType::SwingPositiveSequence, channelCount);
        QTreeWidgetItem& group = below(openAndList(record, QString::number(version)), {"Low Speed Channels"});
        EXPECT_EQ(childTexts(below(group, {"Positive Sequence"})), listed);
        EXPECT_EQ(childTexts(group).contains("Analog"), product != Product::Kdrv);
    }
}

TEST_F(ChannelTree, ListsComtradeChannelsAndFindsTheReferenceVoltage)
{
    RecordNode& node = open(writeComtrade());
    node.setExpanded(true);

    EXPECT_EQ(childTexts(below(node, {"Comtrade Channels", "Analog channels"})), (QStringList{"IA", "VA"}));
    QTreeWidgetItem& states = below(node, {"Comtrade Channels", "Status channels"});
    EXPECT_EQ(leaf(states, 0).image, LeafImage::SteadyDigital);
    EXPECT_EQ(leaf(states, 1).image, LeafImage::ChangingDigital);
    EXPECT_EQ(leaf(states, 1).channel.number, 3);
    EXPECT_EQ(node.record().GetDigitalConfigured(), std::vector{3});
    EXPECT_EQ(node.record().GetRefChNoChType().number, 1);
}

TEST_F(ChannelTree, AnUnreadableRecordIsGreyedAndHidesNoOther)
{
    RecordNode& lost = open(test::faultRecord(), "lost");
    QFile::remove(document().GetLastPath());
    RecordNode& sound = open(test::faultRecord(), "sound");
    lost.setExpanded(true);

    EXPECT_TRUE(TreeControl::isGreyed(lost));
    EXPECT_EQ(lost.childCount(), 0);
    EXPECT_EQ(document().GetBrevetByIEDName(sound.record().GetIEDName().toLower()), &sound.record());

    click(lost);
    QTest::keyClick(&tree(), Qt::Key_Return);
    EXPECT_EQ(tabs().GetTabCount(), 0);
    EXPECT_TRUE(run(Command::DeleteRecord));
}

TEST_F(ChannelTree, ClickingADigitalLeafOpensAViewThatDrawsIt)
{
    RecordNode& node = openAndList(test::faultRecord());
    click(node);
    EXPECT_EQ(frame().GetStatusBar()->GetPaneText(0), "IED : " + node.record().GetIEDName());

    QTreeWidgetItem& digitals = below(node, {"High Speed Channels", "External"});
    click(leaf(digitals, 1));
    EXPECT_EQ(frame().GetStatusBar()->GetPaneText(0), "");
    ASSERT_EQ(tabNames(), QStringList{"Timeline"});
    const auto traces = shown<CChannel>();
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0]->channelType, ChannelType::Digital);
    EXPECT_EQ(traces[0]->channelNumber, 1);
    EXPECT_FALSE(dynamic_cast<YGraphPanelAnalog*>(traces[0]->getParent()));

    QTest::keyClick(&tree(), Qt::Key_Down);
    EXPECT_EQ(shown<CChannel>().size(), 2u);
}

TEST_F(ChannelTree, ADraggedLeafLandsOnTheGraphUnderTheMouseOrNowhere)
{
    QTreeWidgetItem& analogs = below(openAndList(test::faultRecord()), {"High Speed Channels", "Analog"});
    CBaseView* view = frame().CreateTimelineView();
    run(Command::graphsPerPage(2));
    QApplication::processEvents();
    const QPoint lowerGraph = view->mapToGlobal(QPoint(view->width() / 2, view->height() * 2 / 3));

    drag(leaf(analogs, 3), tree().mapToGlobal(tree().rect().bottomLeft()));
    drag(analogs, lowerGraph);
    EXPECT_FALSE(YComponent::getDrag());
    EXPECT_TRUE(shown<CChannel>().empty());

    drag(leaf(analogs, 3), lowerGraph);
    const auto traces = shown<CChannel>();
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0]->channelNumber, 3);
    EXPECT_GT(traces[0]->getSampleCount(), 0);
    EXPECT_EQ(traces[0]->getParent(), shown<YGraphPanelAnalog>().at(1));
    EXPECT_FALSE(appState().draggedChannel);
}

TEST_F(ChannelTree, EnterActivatesARecordAndDeleteLetsItBeOpenedAgain)
{
    RecordNode& first = open(test::faultRecord(), "first");
    RecordNode& second = open(test::faultRecord({Product::Kdrv}), "second");
    click(first);
    QTest::keyClick(&tree(), Qt::Key_Return);
    EXPECT_EQ(document().GetActiveBrevet(), &first.record());
    EXPECT_TRUE(TreeControl::isBold(first));
    EXPECT_FALSE(TreeControl::isBold(second));
    ASSERT_GT(tabs().GetTabCount(), 0);

    const HintLog log(document());
    const QString ied = first.record().GetIEDName();
    // The node and its record go with the Delete.
    const auto* deleted = &first.record();
    QTest::keyClick(&tree(), Qt::Key_Delete);
    ASSERT_EQ(log.count(ViewHint::RecordDeleted), 1);
    EXPECT_EQ(log.hints.back().payload<CChannelRecInfo>()->text, ied);
    // Its views were built for it, and go with it; nothing acts on it any more.
    EXPECT_EQ(tabs().GetTabCount(), 0);
    EXPECT_EQ(document().GetActiveBrevet(), nullptr);
    EXPECT_NE(document().GetSelectedBrevet(), deleted);

    open(sandbox().path("first.vrr"));
    EXPECT_EQ(childTexts(*tree().invisibleRootItem()), (QStringList{"second", "first"}));
}

TEST_F(ChannelTree, ARemovedRecordThatIsNotActiveTakesOnlyTheViewsThatShowIt)
{
    RecordNode& other = openAndList(test::faultRecord(), "other");
    RecordNode& active = openAndList(test::faultRecord({Product::Kdrv}), "active");
    ASSERT_EQ(document().GetActiveBrevet(), &active.record());
    const int builtForActive = tabs().GetTabCount();
    CBaseView* mixed = frame().CreateTimelineView();
    click(leaf(below(other, {"High Speed Channels", "Analog"}), 0));
    ASSERT_TRUE(std::ranges::any_of(shown<CChannel>(),
                                    [&](const CChannel* channel) { return channel->GetBrevet() == &other.record(); }));

    click(other);
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(tabs().indexOfView(mixed), -1);
    EXPECT_EQ(tabs().GetTabCount(), builtForActive);
    EXPECT_EQ(document().GetActiveBrevet(), &active.record());
    for (int tab = 0; tab < tabs().GetTabCount(); ++tab) {
        tabs().ActivateTab(tab);
        for (const CChannel* channel : shown<CChannel>())
            EXPECT_EQ(channel->GetBrevet(), &active.record());
    }
}

TEST_F(ChannelTree, TheStatusBarForgetsARemovedRecord)
{
    RecordNode& only = open(test::faultRecord());
    click(only);
    ASSERT_EQ(frame().GetStatusBar()->GetPaneText(0), "IED : " + only.record().GetIEDName());
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(frame().GetStatusBar()->GetPaneText(0), "");
}

TEST_F(ChannelTree, DerivedChannelsComeWithANewRecordInTheSameNode)
{
    RecordNode& node = openAndList(test::faultRecord());
    const CBrevet* before = &node.record();

    const QString path = sandbox().path("A.vrr");
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    ASSERT_TRUE(run(Command::CalculateDerivedChannels));
    EXPECT_EQ(&node.record(), before);
    EXPECT_TRUE(childTexts(node).contains("High Speed Channels"));

    ASSERT_TRUE(QFile::rename(path + ".away", path));
    document().Add(path, "again");
    ASSERT_TRUE(run(Command::CalculateDerivedChannels));
    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_NE(&node.record(), before);
    EXPECT_TRUE(node.record().calculateOnCreate);
    EXPECT_TRUE(childTexts(node).contains("High Speed Channels"));
    EXPECT_FALSE(document().GetDerived());
}

} // namespace
} // namespace zek::sarvex
