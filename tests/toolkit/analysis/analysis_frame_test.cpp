#include "toolkit/analysis/y_harmonic_frame.h"
#include "toolkit/analysis/y_phasor_frame.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/graph/bars/y_freq_graph.h"

#include "toolkit/graph/frames/frame_fixture.h"

#include <numbers>

namespace zek::test {
namespace {

constexpr double cycle = 1.0 / 60;

/// Gives curve i the magnitudes 100 - 10 i - k and the phases 90 - 120 i for the elements k = 0 to 3.
class FixedPhasors : public YDataTransformExt {
public:
    explicit FixedPhasors(double firstMagnitude = 100) : m_firstMagnitude(firstMagnitude) {}

    using YDataTransformExt::transform;
    bool transform(const YVector<YCurve>& curves, RecordList& records, double, double, bool, bool) override
    {
        for (int index = 0; index < curves.size(); ++index) {
            const double top = index == 0 ? m_firstMagnitude : 100 - 10 * index;
            records.push_back(std::make_unique<YRecord>());
            records.back()->setData(SampleArray({0, 1, 2, 3}), {SampleArray({top, top - 1, top - 2, top - 3}),
                                                                SampleArray(std::vector(4, 90.0 - 120 * index))});
        }
        return true;
    }

private:
    double m_firstMagnitude;
};

class AnalysisFrame : public FrameFixture {
protected:
    /// 60 Hz sines of 100 peak over four cycles, each 120 degrees behind the one before.
    static void addPhases(YAnalysisFrame* frame, int count)
    {
        constexpr int samplesPerCycle = 64;
        for (int phase = frame->getCurveList().size(); count-- > 0; ++phase) {
            std::vector<double> times;
            std::vector<double> values;
            for (int sample = 0; sample <= 4 * samplesPerCycle; ++sample) {
                times.push_back(cycle * sample / samplesPerCycle);
                values.push_back(100 * std::sin(2 * std::numbers::pi * (times.back() / cycle - phase / 3.0)));
            }
            auto curve = std::make_unique<YCurve>();
            curve->setOwnSamples(QString("V") + QChar('A' + phase), SampleArray(times), SampleArray(values));
            ASSERT_TRUE(frame->addCurve(curve.release()));
        }
    }

    static void mark(YAnalysisFrame* frame, double x, double o)
    {
        if (!frame->getAxis()->isMarkersEnabled())
            frame->toggleMarkers();
        frame->setMarkerXPosition(x);
        frame->setMarkerOPosition(o);
        settle();
    }

    /// An analysis that queued itself again would keep the program busy for ever.
    static void settle()
    {
        YTask::executeTasks();
        YTask::executeTasks();
        EXPECT_EQ(YTask::getTaskCount(), 0);
    }

    template <typename Frame>
    static std::unique_ptr<Frame> reloaded(Frame* frame)
    {
        Archive stored;
        stored.writeObject(frame);
        return Archive(stored.data()).readObject<Frame>();
    }
};

TEST_F(AnalysisFrame, HarmonicTableFollowsTheMarkerWindow)
{
    auto* frame = place<YHarmonicFrame>(wholeWindow, 3);
    addPhases(frame, 2);
    const YTableExt* table = frame->getTable();

    for (const auto& [x, o] : {std::pair{0.0, cycle}, {cycle, 0.0}}) {
        mark(frame, x, o);
        EXPECT_DOUBLE_EQ(frame->getBaseFrequency(), 60);
        EXPECT_NEAR(table->getCell(1, 1)->getText().toDouble(), 100, 2);
        EXPECT_NEAR(table->getCell(2, 1)->getText().toDouble(), 0, 3);
    }
    const YVector<YLabel> titles = frame->getTableColumnTitles();
    ASSERT_EQ(titles.size(), 7);
    EXPECT_EQ(titles[3]->getText() + titles[4]->getText(), "MagPhase");
    EXPECT_EQ(table->getCell(1, 4)->getTextColor(), frame->getCurveList()[1]->getLineColor());
    EXPECT_FALSE(titles[5]->isVisible());
    EXPECT_TRUE(frame->getMeter()->isVisible());

    mark(frame, cycle, cycle);
    EXPECT_EQ(table->getCell(1, 1)->getText(), " ");
    EXPECT_DOUBLE_EQ(frame->getBaseFrequency(), 60);

    mark(frame, 0, cycle);
    frame->toggleMarkers();
    settle();
    EXPECT_FALSE(frame->getMeter()->isVisible());
    EXPECT_TRUE(frame->getFrequencyGraph()->results().empty());
}

TEST_F(AnalysisFrame, CopiedAndLoadedFramesKeepOneMeterAndTheirCurveCount)
{
    auto* harmonics = place<YHarmonicFrame>(wholeWindow, 2);
    for (const auto& twin : {reloaded(harmonics), cloneOf(*harmonics)}) {
        EXPECT_EQ(twin->findContainer("client.midclient.eastpanel")->getComponentCount(), 1);
        EXPECT_EQ(twin->getMeter()->getClassName(), "YDefaultMeter");
        EXPECT_EQ(twin->getMaximumCurves(), 2);
    }
    EXPECT_EQ(reloaded(place<YPhasorFrame>(wholeWindow, 2))->getMaximumCurves(), 2);
}

TEST_F(AnalysisFrame, PhasorPanelsShowTheirElementOnOneScale)
{
    auto* frame = place<YPhasorFrame>(wholeWindow, 3);
    frame->setDataTransform(std::make_unique<FixedPhasors>());
    frame->setPhaseRotation(" ABC");
    addPhases(frame, 2);
    mark(frame, 0, cycle);
    const YVector<YPhasorPanel> panels = frame->getPhasorPanelList();
    const QPoint centre = panels[0]->getLocationOnCanvas() + panels[0]->getDrawingArea().center();
    EXPECT_TRUE(std::isnan(panels[0]->getMagnitude(0)));
    EXPECT_EQ(colorAt(centre - QPoint(0, 20)), colors::lightGray);

    addPhases(frame, 1);
    settle();
    QStringList titles;
    for (const YPhasorPanel* panel : panels) {
        titles.append(panel->getTitle());
        EXPECT_EQ(panel->getRange(), 100);
    }
    EXPECT_EQ(titles, (QStringList{"Phase ABC", "PosSeq", "NegSeq", "ZeroSeq"}));
    EXPECT_EQ(panels[1]->getTraceLabel(1) + panels[3]->getTraceLabel(2), "B+C0");
    EXPECT_EQ(panels[2]->getTable()->getCell(1, 1)->getText(), " 88.000");
    EXPECT_EQ(panels[2]->getTable()->getCell(1, 2)->getText(), "- 30º");
    EXPECT_EQ(colorAt(centre - QPoint(0, 20)), frame->getCurveList()[0]->getLineColor());

    frame->setDataTransform(std::make_unique<FixedPhasors>(noValue));
    frame->updatePhasorFrame();
    EXPECT_EQ(panels[3]->getRange(), 90);
}

TEST_F(AnalysisFrame, WaitsForTheEndOfAMarkerDrag)
{
    auto* frame = place<YPhasorFrame>(wholeWindow, 3);
    addPhases(frame, 3);
    mark(frame, 0, cycle);

    frame->getAxis()->setMouseDrag(true);
    mark(frame, 0, 2 * cycle);
    EXPECT_DOUBLE_EQ(frame->getBaseFrequency(), 60);
    frame->getAxis()->setMouseDrag(false);
    mark(frame, 0, 2 * cycle);
    EXPECT_DOUBLE_EQ(frame->getBaseFrequency(), 30);
}

} // namespace
} // namespace zek::test
