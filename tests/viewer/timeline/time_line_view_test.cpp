#include "viewer/timeline/time_line_fixture.h"

#include "record_file/trend/voran_combined_trend.h"
#include "toolkit/base/values/y_date.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "viewer/common/titles.h"
#include "viewer/shell/auto_mode/auto_mode.h"

#include <QMenu>
#include <QTest>

namespace zek::sarvex {
namespace {

using test::sandbox;

class TimeLineView : public TimeLineTest {
protected:
    void press(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(view, Qt::Key(key), modifiers); }
    QPoint middleOf(const YComponent& component) const
    {
        return view->toWidget(component.getLocationOnCanvas() + component.getExtents().toQRect().center());
    }
    /// One graph for each of the first channels.
    void stackChannels(int count)
    {
        for (int number = 0; number < count; ++number) {
            if (number > 0)
                canvas().AddAnalogGraph();
            choose(number);
        }
    }
    QStringList printedPages()
    {
        view->runCommand(Command::PrintDirect);
        return test::pdfText(sandbox().printouts().last()).chopped(1).split('\f');
    }
};

TEST_F(TimeLineView, ATimeLineGraphHoldsOneTraceAndAnOverlayGraphThirtyTwo)
{
    open(rampRecord(2));
    addView();
    choose(0);
    choose(1);
    EXPECT_EQ(layout(), QStringList{"C1"});

    addView(ViewKind::Overlay);
    for (int drop = 0; drop < 33; ++drop)
        choose(drop % 2);
    EXPECT_EQ(graph(0).getCurveList().size(), 32);
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(TimeLineView, AChannelOfTheWrongKindIsRefusedWithAMessage)
{
    open(rampRecord(1, 1));
    addView();
    choose(0, ChannelType::Digital);
    view->runCommand(Command::AddDigitalGraph);
    choose(0);
    choose(0, ChannelType::Digital);

    EXPECT_EQ(layout(), QStringList({"", "D0"}));
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].startsWith("\"External or Event\" channel can not be placed on an Analog Graph."));
    EXPECT_TRUE(messages()[1].startsWith("\"Analog\" channel can not be placed on a Digital Graph."));
}

TEST_F(TimeLineView, ADraggedChannelLandsOnTheGraphUnderTheMouseAndNowhereElse)
{
    CBrevet* record = open(rampRecord(2));
    addView();
    canvas().EnsureGraphCount(3);
    const auto drag = [&](int number, QPoint to) {
        view->OnUpdate(nullptr, {ViewHint::ChannelDragged, CChannelRecInfo(record, ChannelType::FaultAnalog, number)});
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };

    drag(0, middleOf(graph(1)));
    drag(1, middleOf(*canvas().axis()));
    QTest::mouseClick(view, Qt::LeftButton, {}, middleOf(graph(0)));
    EXPECT_EQ(layout(), QStringList({"", "C0", ""}));
}

TEST_F(TimeLineView, KeysAddSelectMoveAndDeleteGraphs)
{
    open(rampRecord(2));
    addView();
    choose(0);
    press(Qt::Key_Insert);
    choose(1);
    press(Qt::Key_Insert, Qt::ControlModifier);
    press(Qt::Key_Down);
    press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(layout(), QStringList({"C1", "C0", ""}));

    press(Qt::Key_Delete);
    press(Qt::Key_Delete);
    EXPECT_EQ(layout(), QStringList{"C1"});
    const QString title = canvas().GetFrameTitle();
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(layout(), QStringList{""});
    EXPECT_EQ(canvas().GetFrameTitle(), title);

    // Without a graph no command may crash.
    press(Qt::Key_Delete);
    for (const int key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_M, Qt::Key_Z, Qt::Key_Plus, Qt::Key_C, Qt::Key_Delete})
        press(key);
    EXPECT_EQ(canvas().GetGraphCount(), 0);
}

TEST_F(TimeLineView, TheGraphsScrollOnlyToBringTheActiveOneIntoView)
{
    open(rampRecord(1));
    addView();
    canvas().EnsureGraphCount(12);
    const int axisTop = canvas().axis()->getLocationOnCanvas().y();
    EXPECT_LT(middleOf(graph(11)).y(), axisTop);

    const QPoint last = middleOf(graph(11));
    press(Qt::Key_Up);
    press(Qt::Key_Plus);
    EXPECT_EQ(middleOf(graph(11)), last);

    canvas().SetActiveGraphIndex(0);
    EXPECT_GT(graph(0).getLocationOnCanvas().y(), 0);
    EXPECT_GT(middleOf(graph(11)).y(), axisTop);
}

TEST_F(TimeLineView, ArrowKeysMoveOneMarkerOrBothWhileLocked)
{
    open(rampRecord(1));
    addView();
    choose(0);
    placeMarkers(0.2, 0.5);
    const double step = canvas().GetXRange().width() / 100;

    press(Qt::Key_Right);
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_K);
    press(Qt::Key_Right);
    EXPECT_NEAR(graph(0).getMarkerXPosition(), 0.2 + 2 * step, 1e-9);
    EXPECT_NEAR(graph(0).getMarkerOPosition(), 0.5, 1e-9);
}

TEST_F(TimeLineView, SwitchesShowTheStateOfTheCanvas)
{
    open(rampRecord(1));
    addView(ViewKind::Overlay);
    choose(0);
    const std::pair<int, Command::Id> switches[] = {
        {Qt::Key_M, Command::Markers},     {Qt::Key_G, Command::ShowGrid},          {Qt::Key_T, Command::ShowTicks},
        {Qt::Key_L, Command::ShowLegends}, {Qt::Key_Z, Command::ShowTriggerMarker}, {Qt::Key_K, Command::LockMarkers},
        {Qt::Key_C, Command::CrossHair},
    };
    for (const auto& [key, command] : switches) {
        EXPECT_FALSE(isChecked(command)) << command;
        press(key);
        EXPECT_TRUE(isChecked(command)) << command;
    }
    press(Qt::Key_Insert);
    EXPECT_TRUE(graph(1).isGridEnabled() && graph(1).isCrossHairEnabled() && graph(1).isMarkersEnabled());
}

TEST_F(TimeLineView, GraphCountsAreOfferedOnlyAboveThePresentOne)
{
    open(rampRecord(1));
    addView();
    view->runCommand(Command::graphsPerPage(3));
    EXPECT_EQ(canvas().GetGraphCount(), 3);
    EXPECT_FALSE(isEnabled(Command::graphsPerPage(3)));
    EXPECT_TRUE(isEnabled(Command::graphsPerPage(4)));

    canvas().EnsureGraphCount(40);
    EXPECT_EQ(canvas().GetGraphCount(), 36);
    EXPECT_FALSE(isEnabled(Command::AddDigitalGraph));
}

TEST_F(TimeLineView, ATrendViewShowsPrimaryValuesOnly)
{
    open(test::trendLogRecord({orsel::Product::Sdrv}));
    addView(ViewKind::Trend);
    choose(0, ChannelType::TrendLog);
    EXPECT_TRUE(isChecked(Command::Primary));
    for (const Command::Id command : {Command::Secondary, Command::AbsoluteTime, Command::TimeAlignment})
        EXPECT_FALSE(isEnabled(command)) << command;

    press(Qt::Key_Z);
    EXPECT_EQ(canvas().axis()->getTriggerPosition(), canvas().GetXExtents().low);
}

TEST_F(TimeLineView, ATrendOfSeveralDaysIsDatedByItsOwnSamples)
{
    // The record asked for three days from midnight; only the last one has samples.
    constexpr std::uint32_t day = 86'400;
    const std::uint32_t from = test::SampleRecordSecond / day * day - 3 * day;
    const std::uint32_t sampled = from + 2 * day;
    const test::RecordBuilder member = test::trendFile("Line 12:Ia", orsel::TrendOption::Average, sampled);
    const QString memberPath = member.save(sandbox().path("last_day.vrt"));
    orsel::sRcdTime time = member.time;
    time.seconds = from;
    const QString path = sandbox().path("Trends");
    orsel::cVoranCombinedTrend linked("test", orsel::record_version::Latest, path, path);
    ASSERT_TRUE(
        linked.SetId(member.ident, orsel::sTrendCombinedRcdId{OleDate::fromLocalSeconds(from).days(),
                                                              OleDate::fromLocalSeconds(from + 3 * day).days()}) &&
        linked.SetTime(time) && linked.Append({memberPath}) && linked.finish());

    openPath(path);
    addView(ViewKind::Trend);
    choose(0, ChannelType::TrendMagnitude);
    ASSERT_EQ(layout(), QStringList{"Line 12:Ia[Avg]"});
    QStringList information;
    for (const YLabel* label : graph(0).findContainer("info")->getComponentsOf<YLabel>())
        information << label->getText();
    EXPECT_TRUE(information.contains(YDate(sampled).toString("%Y/%b/%d %H:%M:%S") + ".000000"))
        << information.join(" | ").toStdString();
    press(Qt::Key_Z);
    EXPECT_EQ(canvas().axis()->getTriggerPosition(), sampled);
}

TEST_F(TimeLineView, TheContextMenuRunsCommandsOfTheView)
{
    open(rampRecord(1));
    addView();
    view->ShowContextMenu({});
    QAction* markers = view->findChild<QMenu*>()->actions().first();
    EXPECT_TRUE(markers->text().startsWith("&Markers"));
    markers->trigger();
    EXPECT_TRUE(canvas().AreMarkersShown());
}

TEST_F(TimeLineView, ACopiedTraceKeepsColourAndOffsetAndOutlivesDeletionsAndPrinting)
{
    open(rampRecord(2));
    addView();
    press(Qt::Key_V, Qt::ControlModifier);
    stackChannels(2);
    canvas().GetActiveTrace()->setLineColor(Qt::magenta);
    canvas().GetActiveTrace()->setXOffset(0.25);
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Delete, Qt::ControlModifier);
    view->runCommand(Command::PrintDirect);

    addView(ViewKind::Overlay);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(layout(), QStringList{"C1+C1"});
    EXPECT_EQ(canvas().GetActiveTrace()->getLineColor(), QColor(Qt::magenta));
    EXPECT_EQ(canvas().GetActiveTrace()->getXOffset(), 0.25);
}

TEST_F(TimeLineView, TitlesJoinTheirItemsInSlotOrderAcrossGaps)
{
    test::RecordBuilder built = rampRecord(1);
    built.header.priority = 3;
    CBrevet* record = open(built, "bay.4.vrr");
    EXPECT_EQ(plainTitleOf(*record), "bay.4");

    ViewInfo info;
    info.viewTitleOptions = ViewTitleField::Priority | ViewTitleField::RecordName | ViewTitleField::SystemFrequency;
    info.viewTitleOrder = {
        {ViewTitleField::RecordName, 0}, {ViewTitleField::SystemFrequency, 4}, {ViewTitleField::Priority, 2}};
    addView();
    view->ApplyViewInfo(info, record);
    EXPECT_EQ(canvas().GetFrameTitle(), "bay.4.vrr : Priority = 3 : 50 Hz");

    info.titleFromFields = false;
    info.frameTitle = "Typed";
    info.graphs.emplace_back();
    view->ApplyViewInfo(info, record);
    choose(0);
    EXPECT_EQ(canvas().GetFrameTitle(), "Typed");
}

TEST_F(TimeLineView, PrintsNineGraphsAPageAndIsUnchangedAfterwards)
{
    open(rampRecord(19));
    addView();
    stackChannels(19);
    placeMarkers(0.2, 0.4);
    view->runCommand(Command::TrueRms);
    canvas().SetXRange(0.1, 0.6);
    QCoreApplication::processEvents();
    const YVector<YGraphPanel> graphs = canvas().GetGraphList();
    const QImage before = view->grab().toImage();

    const QStringList pages = printedPages();
    ASSERT_EQ(pages.size(), 3);
    for (int number = 0; number < 19; ++number) {
        for (int page = 0; page < pages.size(); ++page) {
            const QRegularExpression name(QString("\\bC%1\\b").arg(number));
            EXPECT_EQ(pages[page].contains(name), number / 9 == page) << number << " on " << page;
        }
    }
    EXPECT_TRUE(pages[2].contains("True RMS"));
    EXPECT_EQ(canvas().GetGraphList(), graphs);
    EXPECT_EQ(view->grab().toImage(), before);
    EXPECT_FALSE(appState().printRunning);
}

TEST_F(TimeLineView, APageThatWouldScrollIsPrintedSmaller)
{
    open(rampRecord(36));
    addView();
    stackChannels(36);
    view->SetExtendedPrintRange(true);
    view->SetPrintExtension(0.3);

    const QStringList pages = printedPages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("C35"));
}

TEST_F(TimeLineView, AnExtendedPrintSpreadsTheRecordOverPagesOfTheVisibleWidth)
{
    open(rampRecord(1));
    addView();
    choose(0);
    settings().extendedPrint = true;

    canvas().SetXRange(0.2, 0.3);
    EXPECT_EQ(printedPages().size(), 10);
    EXPECT_NEAR(canvas().GetXRange().low, 0.2, 1e-9);
    canvas().SetXRange(0.2, 0.21);
    EXPECT_EQ(printedPages().size(), 4);
    canvas().SetXRange(-5, 5);
    EXPECT_EQ(printedPages().size(), 1);
}

TEST_F(TimeLineView, AnUnattendedPrintGivesEachSecondAPage)
{
    test::RecordBuilder record = rampRecord(0);
    record.addAnalog(ChannelType::FaultAnalog, "Long", std::vector<std::int16_t>(6001), {.rate = 1000});
    CBrevet* opened = open(record);
    // As in a night's run, which the switch alone does not make.
    writeOption("AutoRun", true);
    frame().autoMode().start();
    manager().CreateTemplateFromRecord(opened);
    view = dynamic_cast<CTimeLineView*>(tabs().GetActiveView());
    EXPECT_EQ(printedPages().size(), 6);
}

} // namespace
} // namespace zek::sarvex
