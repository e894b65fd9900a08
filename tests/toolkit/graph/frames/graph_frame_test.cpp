#include "frame_fixture.h"

#include "toolkit/base/y_task.h"
#include "toolkit/graph/axis/y_axis_dialog.h"
#include "toolkit/graph/frames/y_simple_graph_frame.h"

namespace zek::test {
namespace {

/// Two analog graphs, with y = 2x from 0 to 8 in the first.
class GraphFrame : public FrameFixture {
protected:
    GraphFrame() { addCurve(first, {0, 2, 4, 6, 8, 10, 12, 14, 16})->setUnits("V"); }

    void expectRange(double low, double high)
    {
        for (const Interval range : {frame->getXRange(), first->getXRange(), second->getXRange()}) {
            EXPECT_NEAR(range.low, low, 1e-9);
            EXPECT_NEAR(range.high, high, 1e-9);
        }
    }

    void showMarkersAt(double x, double o)
    {
        type("M");
        frame->setMarkerXPosition(x);
        frame->setMarkerOPosition(o);
    }

    /// A point in the row of the glyphs.
    QPoint onAxis(double x) const
    {
        return axis->getLocationOnCanvas() + axis->getPlotRectangle().topLeft() + QPoint(axis->toLogicalX(x), 12);
    }

    YGraphFrame* frame = place<YGraphFrame>(wholeWindow);
    YGraphAxis* axis = frame->getAxis();
    YGraphPanel* first = frame->addAnalogGraph();
    YGraphPanel* second = frame->addAnalogGraph();
};

TEST_F(GraphFrame, ZoomOfOneGraphReachesTheAxisAndTheOthers)
{
    expectRange(0, 8);
    type("+");
    expectRange(2, 6);
    EXPECT_DOUBLE_EQ(axis->getAperture()->position, 0.25);
    EXPECT_DOUBLE_EQ(axis->getAperture()->aperture, 0.5);
    type("P");
    expectRange(0, 8);
    type("N");
    expectRange(2, 6);
    type("R");
    expectRange(0, 8);
}

TEST_F(GraphFrame, ControlDragZoomsAllGraphsInXOnly)
{
    const Interval heights = first->getYRange();
    QTest::mousePress(&view, Qt::LeftButton, Qt::ControlModifier, pointOf(first, 2.1, 12));
    QTest::mouseMove(&view, pointOf(first, 5.9, 4));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ControlModifier, pointOf(first, 5.9, 4));
    expectRange(2, 6);
    EXPECT_EQ(first->getYRange(), heights);
}

TEST_F(GraphFrame, AxisLinesUpWithThePlotsWhateverTheMargins)
{
    auto* scrolling = place<YGraphFrame>(wholeWindow, true, false);
    scrolling->addDigitalGraph();
    for (YGraphFrame* each : {frame, scrolling}) {
        const YGraphAxis* scale = each->getAxis();
        each->setLeftMarginDyn(100);
        each->setRightMarginDyn(90);
        each->setLeftMarginDyn(5000);
        ASSERT_EQ(each->getAxis(), scale);
        EXPECT_EQ(each->getLeftMargin(), 100);

        const YGraphPanel* graph = each->getGraphList()[0];
        const YRect plot = graph->getPlotRectangle().translated(graph->getLocationOnCanvas());
        const YRect ruler = scale->getPlotRectangle().translated(scale->getLocationOnCanvas());
        EXPECT_EQ(plot.left, ruler.left);
        EXPECT_EQ(plot.right, ruler.right);
    }
}

TEST_F(GraphFrame, MarkersAreReadOutOnMeterAndAxis)
{
    showMarkersAt(1.5, 4);
    frame->setMarkerOPosition(9);
    EXPECT_EQ(textsOf(first->findContainer("meter")), QStringList({"3.000 V", "8.000 V", "5.000 V"}));
    const YContainer* readouts = frame->findContainer("footer.cn3");
    EXPECT_EQ(textsOf(readouts), QStringList({"1.5 s", "4.0 s", "2.5 s"}));

    axis->setMarkerOEnabled(false);
    axis->updateMarkerLabels();
    EXPECT_EQ(textsOf(readouts), QStringList({"1.5 s", " ---", " ---"}));
    type("M");
    EXPECT_EQ(textsOf(readouts), QStringList({" ", " ", " "}));
}

/// At 4,800 samples a second a sample is 0.21 ms: the axis gives the times to the tenth of a millisecond, as the times
/// of the samples are, whatever the grid.
TEST_F(GraphFrame, AxisReadoutsTellTheSamplesOfTheFinestTraceApart)
{
    // Rates in turn, each with its number of samples: a record may take its fastest rate only later.
    using Rates = std::vector<std::pair<double, int>>;
    for (const auto& [rates, expected] :
         {std::pair{Rates{{4800.0, 961}}, QStringList{"0.1000 s", "0.1158 s", "0.0158 s"}},
          {Rates{{960.0, 961}}, {"0.100 s", "0.116 s", "0.016 s"}},
          {Rates{{600.0, 30}, {4800.0, 960}}, {"0.1000 s", "0.1158 s", "0.0158 s"}}}) {
        auto* fast = place<YGraphFrame>(wholeWindow);
        std::vector<double> domain;
        for (double time = 0; const auto& [rate, count] : rates) {
            for (int sample = 0; sample < count; ++sample, time += 1 / rate)
                domain.push_back(time);
        }
        auto curve = std::make_unique<YCurve>();
        curve->setOwnSamples("A", SampleArray(domain), SampleArray(std::vector<double>(domain.size())));
        fast->addAnalogGraph()->addCurve(std::move(curve));
        fast->toggleMarkers();
        fast->setMarkerXPosition(0.1);
        fast->setMarkerOPosition(0.1158);
        EXPECT_EQ(textsOf(fast->findContainer("footer.cn3")), expected) << rates.front().first;
        // A precision chosen for the values leaves out no digit of the times.
        fast->enableManualPrecision(true);
        fast->setManualPrecision(2);
        fast->getAxis()->updateMarkerLabels();
        EXPECT_EQ(textsOf(fast->findContainer("footer.cn3")), expected) << rates.front().first;
    }
}

TEST_F(GraphFrame, DraggedMarkerReachesTheGraphsWhenIdleAndTakesTheOtherAlongInLockStep)
{
    showMarkersAt(1.5, 4);
    frame->toggleMarkerLockStep();
    QTest::mousePress(&view, Qt::LeftButton, {}, onAxis(1.5) - QPoint(5, 0));
    YEvent move = YEvent::mouse(YEvent::MouseDrag, onAxis(3), YEvent::LeftButton, &view);
    move.translate(-axis->getLocationOnCanvas());
    axis->mouseDragged(move);
    EXPECT_EQ(second->getMarkerXPosition(), 1.5);

    YTask::executeTasks();
    EXPECT_NEAR(second->getMarkerXPosition(), 3, 0.02);
    EXPECT_NEAR(second->getMarkerOPosition() - second->getMarkerXPosition(), 2.5, 1e-9);
    EXPECT_NEAR(textsOf(first->findContainer("meter"))[0].chopped(2).toDouble(), 6, 0.04);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, onAxis(3));
    EXPECT_FALSE(axis->isMouseDrag());
}

TEST_F(GraphFrame, RepaintDuringAMarkerDragLeavesNoStrayLine)
{
    showMarkersAt(1.5, 7.5);
    const auto rowsAt = [&](double x) { return shown(YRect(pointOf(second, x, 0.9) - QPoint(3, 0), QSize(7, 10))); };
    const QImage blank = rowsAt(2.5);

    QTest::mousePress(&view, Qt::LeftButton, {}, onAxis(1.5) - QPoint(5, 0));
    for (const double x : {2.5, 3.5, 4.5}) {
        QTest::mouseMove(&view, onAxis(x));
        YTask::executeTasks();
        EXPECT_NE(rowsAt(x), blank) << x;
        EXPECT_EQ(rowsAt(x - 1), blank) << x;
        second->repaint();
        EXPECT_NE(rowsAt(x), blank) << x;
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, onAxis(4.5));
}

TEST_F(GraphFrame, MarkerReachesACurveThatCameLater)
{
    addCurve(second, std::vector(21, 1.0));
    showMarkersAt(15, 21);
    EXPECT_EQ(frame->getMarkerXPosition(), 15);
    EXPECT_EQ(frame->getMarkerOPosition(), 0);
}

TEST_F(GraphFrame, EitherOfTwoMarkersInOnePlaceCanBeDragged)
{
    showMarkersAt(2, 2);
    drag(onAxis(2) + QPoint(5, 0), onAxis(5));
    EXPECT_EQ(frame->getMarkerXPosition(), 2);
    EXPECT_NEAR(frame->getMarkerOPosition(), 5, 0.02);
}

TEST_F(GraphFrame, ArrowAtTheEndBringsAMarkerBackIntoView)
{
    showMarkersAt(2, 7);
    frame->setXRange(6, 8);
    click(onAxis(6) - QPoint(8, 0));
    expectRange(1, 3);
}

TEST_F(GraphFrame, PanKeepsTheWidthWithoutSnapAndStopsAtTheEndOfTheData)
{
    axis->setSnapToGrid(false);
    frame->setXRange(2, 6);
    QTest::keyClick(&view, Qt::Key_Right);
    expectRange(2.4, 6.4);
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    expectRange(2.36, 6.36);
    frame->panDisplay(3);
    expectRange(4, 8);
}

TEST_F(GraphFrame, KeyDownCodesActAsTheLettersTheyEqual)
{
    // Keypad minus is "m", keypad plus "k", F3 "r" and F9 "x"; F1 is "p", which the graph leaves to the frame.
    QTest::keyClick(&view, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_TRUE(axis->isMarkersEnabled());
    const Interval zoomedOut = frame->getXRange();
    QTest::keyClick(&view, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(second->getFlag(YGraphFlag::Glyphs));

    frame->setXRange(2, 6);
    QTest::keyClick(&view, Qt::Key_F3);
    expectRange(zoomedOut.low, zoomedOut.high);
    frame->setXRange(2, 6);
    QTest::keyClick(&view, Qt::Key_F9);
    expectRange(zoomedOut.low, zoomedOut.high);
    QTest::keyClick(&view, Qt::Key_F1);
    expectRange(zoomedOut.low, zoomedOut.high);

    type("g");
    EXPECT_FALSE(second->isGridEnabled());
}

TEST_F(GraphFrame, GraphsComeMoveAndGoByKeys)
{
    frame->setMaximumGraphs(3);
    QTest::keyClick(&view, Qt::Key_Insert);
    YGraphPanel* third = frame->getActiveGraph();
    EXPECT_EQ(third->getXRange(), (Interval{0, 8}));
    EXPECT_EQ(frame->addBarGraph(), nullptr);

    QTest::keyClick(&view, Qt::Key_PageUp);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(frame->getGraphList(), (YVector<YGraphPanel>{third, first, second}));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(frame->getActiveGraph(), first);

    frame->removeCurve("A");
    EXPECT_EQ(frame->getTitle(), "Time Graph");
    YComponent::clearClip();
}

TEST_F(GraphFrame, MissingValuesDoNotShiftTheSamplesAfterThem)
{
    const double values[] = {1, noValue, 3, 4};
    const YCurve* curve = frame->insertCurve(values, 4, 10, 13, "raw");
    frame->appendDataToCurve(values, 3, "raw");
    EXPECT_EQ(curve->getXData().toVector(), (std::vector<double>{10, 12, 13, 14, 16}));
}

TEST_F(GraphFrame, AxisDialogKeepsWhatWasNotEdited)
{
    axis->range().setLimits(1.23456789, 7.65432101);
    ASSERT_TRUE(editProperties(*axis, [](YDialog& dialog) { dialog.setItemText(YAxisDialog::MarkerOId, "3.5"); }));
    expectRange(1.23456789, 7.65432101);
    EXPECT_TRUE(std::isnan(frame->getMarkerXPosition()));
    EXPECT_EQ(second->getMarkerOPosition(), 3.5);

    // A marker typed with a decimal comma is said and kept, not taken as no marker; an emptied field is still taken.
    EXPECT_EQ(okLeavesOpen(*axis, [](YDialog& dialog) { dialog.setItemText(YAxisDialog::MarkerOId, "4,5"); }),
              QString("4,5"));
    EXPECT_EQ(second->getMarkerOPosition(), 3.5);
    EXPECT_EQ(okLeavesOpen(*axis, [](YDialog& dialog) { dialog.setItemText(YAxisDialog::MarkerOId, ""); }),
              std::nullopt);
}

TEST_F(GraphFrame, SurvivesAnArchiveAndKeepsItsZoomForTheFirstCurve)
{
    frame->addDigitalGraph();
    frame->addBarGraph();
    showMarkersAt(3, 4);
    frame->setXRange(2, 6);
    Archive stored;
    frame->Serialize(stored);

    YGraphFrame loaded;
    Archive source(stored.data());
    loaded.Serialize(source);
    EXPECT_EQ(source.remaining(), 0);
    EXPECT_EQ(loaded.getActiveGraph(), loaded.getGraphList()[3]);
    EXPECT_EQ(loaded.getMarkerXPosition(), 3);
    addCurve(loaded.getGraphList()[1], {1, 2, 3});
    EXPECT_EQ(loaded.getXRange(), (Interval{2, 6}));
}

using SimpleGraphFrame = FrameFixture;

TEST_F(SimpleGraphFrame, HoldsOneGraphAndIsNamedAfterItsFirstCurve)
{
    auto* frame = place<YSimpleGraphFrame>(wholeWindow);
    frame->addAnalogGraph();
    YGraphPanel* bars = frame->addBarGraph();
    EXPECT_EQ(frame->getGraphList(), YVector<YGraphPanel>{bars});

    const YCurve* curve = addCurve(bars, {1, 2, 3, 4, 5});
    EXPECT_EQ(frame->getTitle(), curve->getDevice());
    EXPECT_EQ(bars->getXRange(), (Interval{0, 4}));
    bars->removeCurve("A");
    EXPECT_EQ(frame->getTitle(), "Simple Graph Frame");
}

TEST_F(SimpleGraphFrame, KeyDownCodesActAsTheLettersTheyEqual)
{
    auto* frame = place<YSimpleGraphFrame>(wholeWindow);
    YGraphPanel* graph = frame->addAnalogGraph();
    addCurve(graph, {1, 2, 3, 4, 5});
    // Keypad plus is "k", F2 "q" and F8 "w". F3 is "r", which the frame hands to the graph; the graph answers only
    // typed letters, so the key comes back and goes no further.
    for (const auto& [key, flag] :
         {std::pair(Qt::Key_F2, YGraphFlag::XIntercept), {Qt::Key_F8, YGraphFlag::YIntercept}}) {
        QTest::keyClick(&view, key);
        EXPECT_TRUE(graph->getFlag(flag)) << key;
    }
    const bool glyphs = graph->getFlag(YGraphFlag::Glyphs);
    YEvent keypadPlus(YEvent::KeyDown, YKey::KeypadPlus);
    EXPECT_TRUE(frame->processKeyEvent(keypadPlus));
    EXPECT_NE(graph->getFlag(YGraphFlag::Glyphs), glyphs);

    graph->setXRange(1, 2);
    QTest::keyClick(&view, Qt::Key_F3);
    EXPECT_EQ(graph->getXRange(), (Interval{1, 2}));
}

} // namespace
} // namespace zek::test
