#include "frame_fixture.h"

#include "toolkit/graph/digital/state_runs.h"

namespace zek::test {
namespace {

std::vector<StateRun> runsOf(std::vector<double> x, std::vector<double> y, bool interpolate)
{
    const int count = static_cast<int>(x.size());
    YRecord record;
    record.setData(SampleArray(std::move(x)), {SampleArray(std::move(y))});
    record.selectTrace(0);
    return StateCutter{0.5, interpolate, {0, 100}, 100}.cut(record, {0, count});
}

TEST(StateRuns, EdgesAndPulses)
{
    using Runs = std::vector<StateRun>;
    EXPECT_EQ(runsOf({10, 20, 30}, {0, 1, 1}, false), (Runs{{10, false}, {20, true}, {30, true}}));
    EXPECT_EQ(runsOf({10, 20, 30}, {0, 1, 1}, true), (Runs{{10, false}, {15, true}, {30, true}}));
    EXPECT_EQ(runsOf({10, 20, 30}, {0.5, noValue, 0.5}, false), (Runs{{10, false}, {30, false}}));
    EXPECT_EQ(runsOf({10, 20, 20.1, 20.2, 30}, {0, 0, 1, 0, 0}, true),
              (Runs{{10, false}, {20, true}, {21, false}, {30, false}}));
    EXPECT_EQ(runsOf({10, 20, 20.1, 20.2, 30}, {1, 1, 0, 1, 1}, false),
              (Runs{{10, true}, {20, false}, {21, true}, {30, true}}));
    EXPECT_EQ(runsOf({-1e12, 1e12}, {1, 1}, false), (Runs{{-16, true}, {116, true}}));
}

using DigitalGraph = FrameFixture;

TEST_F(DigitalGraph, DrawsBandsAndReadsTheStatesAtTheMarker)
{
    auto* frame = place<YGraphFrame>(wholeWindow);
    YGraphPanel* graph = frame->addDigitalGraph();
    for (const char* name : {"Trip", "Close", "Start"})
        addCurve(graph, {0, 0, 1, 1, 1}, name)->setAnalogState(false);
    frame->toggleGrids();

    const YRect plot = graph->getPlotRectangle().translated(graph->getLocationOnCanvas());
    const auto inBand = [&](int band, double x, int belowMiddle) {
        const int middle = plot.top + plot.height() * band / 3 + plot.height() / 3 / 2;
        return colorAt({plot.left + graph->toLogicalX(x), middle + belowMiddle});
    };
    const QColor background = inBand(0, 1, 20);
    const QColor line = graph->getCurveList()[0]->getLineColor();
    EXPECT_NE(inBand(1, 1, 20), background);
    EXPECT_EQ(inBand(2, 1, 20), background);
    EXPECT_EQ(inBand(0, 1, 0), line);
    EXPECT_EQ(inBand(0, 1, -2), background);
    EXPECT_EQ(inBand(0, 3, -2), line);

    frame->toggleMarkers();
    frame->setMarkerXPosition(1.9);
    EXPECT_EQ(textsOf(graph->findContainer("readout")), QStringList({"Low", "Low", "Low"}));
    frame->setMarkerXPosition(2);
    graph->removeCurve("Close");
    EXPECT_EQ(textsOf(graph->findContainer("readout")), QStringList({"High", "High"}));
}

} // namespace
} // namespace zek::test
