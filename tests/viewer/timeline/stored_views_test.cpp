#include "viewer/timeline/time_line_fixture.h"

#include "viewer/shell/views/tabbed_wnd.h"

namespace zek::sarvex {
namespace {

class StoredViews : public TimeLineTest {
protected:
    static GraphInfo graphOf(std::initializer_list<int> numbers, ChannelType type = ChannelType::FaultAnalog)
    {
        GraphInfo described;
        described.kind = type == ChannelType::Digital ? GraphKind::Digital : GraphKind::Analog;
        for (const int number : numbers) {
            TraceInfo& trace = described.traces.emplace_back();
            trace.channelNumber = number;
            trace.channelType = type;
        }
        return described;
    }

    void apply(const std::vector<GraphInfo>& graphs)
    {
        ViewInfo info;
        info.graphs = graphs;
        addView();
        document().GetActiveBrevet()->templateSlot = 0;
        view->ApplyViewInfo(info, document().GetActiveBrevet());
    }

    CBrevet* openRecorder(const QString& name)
    {
        test::RecordBuilder record = rampRecord(2);
        record.ident.serialNumber = name;
        record.ident.unitId = name;
        record.analogs[0].header.name = name;
        return open(record, name + ".vrr");
    }

    void rebuildViews()
    {
        manager().CreateViewsFromTemplate();
        view = dynamic_cast<CTimeLineView*>(frame().GetTabbedWnd()->GetActiveView());
    }
};

TEST_F(StoredViews, AViewOfTwoRecordersComesBackWholeOrWithEmptyGraphs)
{
    CBrevet* first = openRecorder("A");
    CBrevet* second = openRecorder("B");
    addView();
    canvas().AddTrace(canvas().CreateTrace({first, ChannelType::FaultAnalog, 0}))->setLineColor(Qt::magenta);
    canvas().SetGraphYRange(0, {-10, 2000}, 5, true);
    placeMarkers(0.2, 0.45);
    view->runCommand(Command::TrueRms);
    const QStringList trueRms = readout();
    canvas().AddAnalogGraph();
    canvas().AddTrace(canvas().CreateTrace({second, ChannelType::FaultAnalog, 0}))->setXOffset(0.125);
    for (const Command::Id command :
         {Command::TimeAlignment, Command::ShowGrid, Command::LockMarkers, Command::ShowTriggerMarker,
          Command::DecreaseLeftMargin, Command::AddDigitalGraph})
        view->runCommand(command);
    canvas().SetXRange(0.1, 0.6);
    const int margin = canvas().GetLeftMargin();

    manager().StoreViewsIntoTemplate();
    document().SetActiveBrevet(first);
    rebuildViews();
    ASSERT_EQ(layout(), QStringList({"A", "B", ""}));
    EXPECT_EQ(graph(0).getActiveCurve()->getLineColor(), QColor(Qt::magenta));
    EXPECT_EQ(graph(0).getYRange(), Interval(-10, 2000));
    EXPECT_EQ(readout(), trueRms);
    EXPECT_EQ(graph(1).getActiveCurve()->getXOffset(), 0.125);
    EXPECT_TRUE(graph(1).isOffsetEnabled());
    EXPECT_FALSE(meterOf(&graph(2)));
    EXPECT_EQ(canvas().GetMarkerPositions().o, 0.45);
    EXPECT_NEAR(canvas().GetXRange().low, 0.1, 1e-9);
    EXPECT_NEAR(canvas().GetXRange().high, 0.6, 1e-9);
    EXPECT_EQ(canvas().GetLeftMargin(), margin);
    for (const Command::Id command : {Command::ShowGrid, Command::LockMarkers, Command::ShowTriggerMarker})
        EXPECT_TRUE(isChecked(command)) << command;

    manager().GetCurrentTemplate()->iedNames[1] = "Not open";
    rebuildViews();
    EXPECT_EQ(layout(), QStringList({"A", "", ""}));
}

// A description that made two graphs shifts the later ones: their settings still go by position.
TEST_F(StoredViews, SettingsLandOnTheGraphAtTheirDescriptionsPosition)
{
    open(rampRecord(3, 2));
    std::vector graphs{graphOf({0, 1}), graphOf({0, 1}, ChannelType::Digital), graphOf({2}), graphOf({})};
    graphs[1].manualYRange = true;
    graphs[1].yMin = -3;
    graphs[1].yMax = 3;
    graphs[2].manualYRange = true;
    apply(graphs);

    EXPECT_EQ(layout(), QStringList({"C0", "C1", "D0+D1", "C2", ""}));
    EXPECT_GE(graph(0).getYRange().high, 1000);
    EXPECT_EQ(graph(1).getYRange(), Interval(-3, 3));
    EXPECT_GE(graph(3).getYRange().high, 1000);
}

TEST_F(StoredViews, MissingChannelsLeaveEmptyGraphsAndOneMessageForARunOfMissingTypes)
{
    open(rampRecord(2));
    GraphInfo stray = graphOf({0});
    stray.traces[0].recordIndex = -1;
    apply({graphOf({0, 2, -1}), graphOf({0, 1}, ChannelType::SwingAnalog), stray, graphOf({1})});

    EXPECT_EQ(layout(), QStringList({"C0", "", "", "", "", "", "C1"}));
    EXPECT_EQ(messages(),
              QStringList{"Template mismatch!\nThere are no channels of type : \"Low Speed Analog\" in this record"});
}

TEST_F(StoredViews, OldTemplatesPackDigitalTracesByEight)
{
    open(rampRecord(1, 9));
    manager().GetCurrentTemplate()->SetSchema(1);
    apply({graphOf({0, 1, 2, 3}, ChannelType::Digital), graphOf({0}), graphOf({4, 5, 6, 7, 8}, ChannelType::Digital)});
    EXPECT_EQ(layout(), QStringList({"D0+D1+D2+D3+D4+D5+D6+D7", "C0", "D8"}));
}

} // namespace
} // namespace zek::sarvex
