#include "frame_fixture.h"

#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/bars/y_bar_graph_dialog.h"
#include "toolkit/graph/bars/y_freq_graph.h"
#include "toolkit/graph/bars/y_freq_graph_dialog.h"

namespace zek::test {
namespace {

using BarGraph = FrameFixture;

TEST_F(BarGraph, StacksPositiveAndNegativeValuesApart)
{
    auto* graph = place<YBarGraphPanel>(wholeWindow);
    const YCurve* two = addCurve(graph, {2, 2, 2, 2});
    const YCurve* minusOne = addCurve(graph, {-1, -1});
    const YCurve* three = addCurve(graph, {3, 3, 3, 3});
    graph->setXRange(-1, 4);
    ASSERT_TRUE(editProperties(*graph, [](YDialog& dialog) { dialog.setItemChecked(YBarGraphDialog::StackId, true); }));
    EXPECT_EQ(graph->getStackedYRange(), (Interval{-3, 9}));

    const auto barAt = [&](double x, double y) { return colorAt(pointOf(graph, x, y) + QPoint(1, 0)); };
    const QColor background = barAt(1, 5.3);
    for (const auto& [y, curve] : {std::pair{-0.9, minusOne}, {0.1, two}, {1.9, two}, {2.1, three}, {4.9, three}})
        EXPECT_EQ(barAt(1, y), curve->getLineColor()) << y;
    EXPECT_EQ(barAt(1, -1.3), background);
    EXPECT_EQ(barAt(3, 4.9), three->getLineColor()) << "the last sample";
    EXPECT_EQ(barAt(3, -0.9), background) << "beyond the shorter curve";
}

TEST_F(BarGraph, TallestStackOfAPixelColumnShowsAndFollowsTheCurves)
{
    auto* graph = place<YBarGraphPanel>(wholeWindow);
    graph->setDisplayMode(YBarGraphPanel::Stack);
    std::vector lower(100'000, 1.0);
    std::vector upper = lower;
    lower[50'020] = 5;
    upper[50'021] = 3;
    const YCurve* first = addCurve(graph, lower);
    YCurve* second = addCurve(graph, upper);
    graph->resetZoomX();
    graph->setYRange(0, 20);
    EXPECT_EQ(colorAt(pointOf(graph, 50'020, 4.5)), first->getLineColor());

    second->setScale(5);
    EXPECT_EQ(colorAt(pointOf(graph, 50'021, 15)), second->getLineColor());
}

TEST_F(BarGraph, BarThatCrossesThePlotIsDrawn)
{
    auto* graph = place<YBarGraphPanel>(wholeWindow);
    const YCurve* curve = addCurve(graph, {1, 1e12, 1});
    graph->setXRange(0, 2);
    graph->setYRange(100, 101);
    graph->invalidate();
    EXPECT_EQ(colorAt(pointOf(graph, 1, 100.55)), curve->getLineColor());
}

TEST_F(BarGraph, SpectrumShowsMagnitudeOrPhaseAndCopiesBoth)
{
    auto* graph = place<YFreqGraph>(wholeWindow);
    const YCurve* curve = addCurve(graph, {0, 0}, "IA");
    EXPECT_FALSE(graph->copyData(0, 2));
    auto& result = graph->results().emplace_back(std::make_unique<YRecord>());
    result->setData(SampleArray({0, 1, 2}), {SampleArray({0, 1, 0.25}), SampleArray({0, -80, 40})});
    graph->sendEvent(YEvent::command(YGraphCommand::ResetAll));
    EXPECT_EQ(colorAt(pointOf(graph, 1.6, 0.85)), curve->getLineColor());

    graph->sendEvent(YEvent(YEvent::KeyDown, '2'));
    EXPECT_TRUE(graph->isMagnitudePlot());
    graph->sendEvent(YEvent(YEvent::Character, '2'));
    EXPECT_TRUE(canvas.actions.contains("display_switch"));
    EXPECT_EQ(graph->getYRange(), (Interval{-80, 40}));

    ASSERT_TRUE(graph->copyEntireData());
    EXPECT_EQ(YClipboard::getData(),
              "Harmonic,IA_Magnitude,IA_Phase\n1.000000,1.000000,-80.000000\n2.000000,0.250000,40.000000\n");
}

// A refused axis field keeps the graph as it was: the dialog's own switches wait for OK to take every field.
TEST_F(BarGraph, ARefusedAxisFieldLeavesTheDialogsOwnSwitchesUnapplied)
{
    auto* bars = place<YBarGraphPanel>(wholeWindow);
    EXPECT_EQ(okLeavesOpen(*bars,
                           [](YDialog& dialog) {
                               dialog.setItemChecked(YBarGraphDialog::StackId, true);
                               dialog.setItemText(YBarGraphDialog::yAxisIds.maximum, "1,5");
                           }),
              QString("1,5"));
    EXPECT_NE(bars->getDisplayMode(), YBarGraphPanel::Stack);

    auto* spectrum = place<YFreqGraph>(wholeWindow);
    ASSERT_FALSE(spectrum->isPhasePlot());
    EXPECT_EQ(okLeavesOpen(*spectrum,
                           [](YDialog& dialog) {
                               dialog.setItemChecked(YFreqGraphDialog::PhaseId, true);
                               dialog.setItemText(YFreqGraphDialog::xAxisIds.minimum, "2abc");
                           }),
              QString("2abc"));
    EXPECT_FALSE(spectrum->isPhasePlot());
}

} // namespace
} // namespace zek::test
