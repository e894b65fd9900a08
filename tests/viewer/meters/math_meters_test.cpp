#include "platform/core/text.h"
#include "toolkit/graph/panels/y_metered_graph.h"
#include "viewer/meters/bar_graph_meter.h"
#include "viewer/meters/rms_meter.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/viewer_fixture.h"
#include "viewer/timeline/time_line_meter.h"
#include "viewer/timeline/time_line_view.h"

#include <numbers>

namespace zek::sarvex {
namespace {

using orsel::ChannelType;
using testing::Contains;
using testing::ElementsAre;

constexpr double sampleTime = 1.0 / 1920;
constexpr double cycle = 1.0 / 60;
constexpr Wave distorted{.phase = "A", .peak = 100, .thirdHarmonic = 10};

QStringList textsOf(const YGraphMeter& meter)
{
    QStringList texts;
    for (const YLabel* line : meter.getComponentsOf<YLabel>())
        texts.append(line->getText());
    return texts;
}

class MathMeterTest : public TemplateViewerTest {
protected:
    /// Opens the record and drops the channels on the one graph of a new overlay view.
    void overlay(const QString& path, const std::vector<int>& channels, ChannelType type = ChannelType::FaultAnalog)
    {
        open(path);
        m_canvas = dynamic_cast<CTimeLineView&>(*manager().AddTabView(ViewKind::Overlay, "Overlay")).canvas();
        for (const int number : channels)
            m_canvas->AddTrace(m_canvas->CreateTrace({document().GetActiveBrevet(), type, number}));
        m_canvas->ToggleMarkers();
        m_canvas->SetMarkerXPosition(0.05);
        m_canvas->SetMarkerOPosition(0.15);
    }

    YMeteredGraph& graph() const { return dynamic_cast<YMeteredGraph&>(*m_canvas->GetActiveGraph()); }
    QStringList readout() const { return textsOf(*graph().getMeter()); }

    QStringList readoutBetween(double markerX, double markerO) const
    {
        graph().getMeter()->processData(graph().getCurveList(), markerX, markerO);
        return readout();
    }

    TimeLineCanvas* m_canvas = nullptr;
};

TEST_F(MathMeterTest, ReadsTheRmsValuesAndHarmonicsOfADistortedWave)
{
    overlay(saveComtrade({distorted}), {0});
    ASSERT_TRUE(run(Command::FundamentalRms));
    EXPECT_THAT(readout(), ElementsAre("RMS ( 60Hz )", "Min=70.711 V", "Max=70.711 V", "Avg=70.711 V"));
    ASSERT_TRUE(run(Command::TrueRms));
    EXPECT_THAT(readout(), ElementsAre("True RMS ", "Min=71.063 V", "Max=71.063 V", "Avg=71.063 V"));
    ASSERT_TRUE(run(Command::Harmonics));
    EXPECT_THAT(readout(), Contains("3fo=10.000 %"));
    EXPECT_THAT(readout(), Contains("THD=10.000 %"));
}

TEST_F(MathMeterTest, NeedsAWholeCycleOfTheTrace)
{
    overlay(saveComtrade({distorted}), {0});
    for (const auto& [command, lines] : {std::pair{Command::FundamentalRms, 4}, {Command::Harmonics, 6}}) {
        ASSERT_TRUE(run(command));
        const QStringList failure(lines, "...");
        EXPECT_EQ(readoutBetween(0.05, 0.05), failure);
        EXPECT_EQ(readoutBetween(0.05, 0.05 + 0.9 * cycle), failure);
        EXPECT_EQ(readoutBetween(0.05, 0.3), failure);
        EXPECT_NE(readoutBetween(0.15, 0.05), failure);
        for (int sample = 0; sample < 100; ++sample)
            EXPECT_NE(readoutBetween(sample * sampleTime, sample * sampleTime + cycle), failure) << sample;

        m_canvas->GetActiveTrace()->setXOffset(0.1);
        EXPECT_EQ(readoutBetween(0.05, 0.15), failure);
        EXPECT_NE(readoutBetween(0.25, 0.3), failure);
        m_canvas->GetActiveTrace()->setXOffset(0);
    }
}

TEST_F(MathMeterTest, TakesThePhasesByTheirCodesAndFollowsTheRotation)
{
    const QString path = saveComtrade({{"A", 100, 0}, {"B", 100, -120}, {"C", 100, 120}, {"C", 0}});
    overlay(path, {2, 0, 1});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    EXPECT_THAT(readout(), ElementsAre("Sym.Com.(ABC)", "+ve=70.711 V", "-ve=0.000 V", " O =0.000 V"));
    ASSERT_TRUE(run(Command::RotationAcb));
    EXPECT_THAT(readout(), ElementsAre("Sym.Com.(ACB)", "+ve=0.000 V", "-ve=70.711 V", " O =0.000 V"));

    overlay(path, {0, 1, 3});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    const QStringList unbalanced{"Sym.Com.(ABC)", "+ve=47.140 V", "-ve=23.570 V", " O =23.570 V"};
    EXPECT_EQ(readout(), unbalanced);
    EXPECT_EQ(readoutBetween(0.1, 0.102), unbalanced) << "a short window is widened";
    EXPECT_EQ(readoutBetween(0.245, 0.247), QStringList(4, "...")) << "but not past the end";

    overlay(path, {0, 2, 3});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    EXPECT_EQ(readout(), QStringList(4, "...")) << "phase B is missing";
}

/// A fast rate around the fault and a slow one after it: each window is measured at the rate of its own samples, and
/// a window across the change is not measured at all.
TEST_F(MathMeterTest, MeasuresEachRateOfARecordByItsOwnSamples)
{
    const std::vector<Rate> rates{{4000, 400}, {1000, 600}};
    overlay(saveComtrade({{"A", 100, 0, 10}}, 50, rates), {0});
    const QStringList across{"Rate changes", "at sample 401", "inside the", "window"};
    ASSERT_TRUE(run(Command::FundamentalRms));
    for (const double start : {0.02, 0.15})
        EXPECT_THAT(readoutBetween(start, start + 0.02),
                    ElementsAre("RMS ( 50Hz )", "Min=70.711 V", "Max=70.711 V", "Avg=70.711 V"))
            << start;
    EXPECT_EQ(readoutBetween(0.09, 0.13), across);
    ASSERT_TRUE(run(Command::Harmonics));
    for (const double start : {0.02, 0.15}) {
        EXPECT_THAT(readoutBetween(start, start + 0.02), Contains("3fo=10.000 %")) << start;
        EXPECT_THAT(readoutBetween(start, start + 0.02), Contains("THD=10.000 %")) << start;
    }
    EXPECT_EQ(readoutBetween(0.09, 0.13), across + QStringList(2, ""));

    overlay(saveComtrade({{"A", 100, 0}, {"B", 100, -120}, {"C", 100, 120}}, 50, rates), {0, 1, 2});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    for (const double start : {0.02, 0.15})
        EXPECT_THAT(readoutBetween(start, start + 0.02),
                    ElementsAre("Sym.Com.(ABC)", "+ve=70.711 V", "-ve=0.000 V", " O =0.000 V"))
            << start;
    // A short window is widened to a cycle at its own rate, which here reaches past the change.
    EXPECT_EQ(readoutBetween(0.09, 0.092), across);
}

/// A recorder that tracks the line frequency writes a rate line at each step of its rate, here 20 lines of 18 samples
/// from 2394.9 to 2410.1 Hz between two of 2400 Hz, each 48 samples a cycle of 50 Hz. A cycle is 48 samples across
/// them: the wave, 48 samples a cycle with a tenth of a third harmonic, reads as numpy reads the same 48 samples.
TEST_F(MathMeterTest, MeasuresACycleAcrossRatesOfOneCycleLength)
{
    using std::numbers::pi;
    constexpr int perCycle = 48;
    std::vector<std::pair<double, int>> rates{{2400, 960}};
    for (int line = 0; line < 20; ++line)
        rates.emplace_back(2394.9 + 0.8 * line, 960 + 18 * (line + 1));
    rates.emplace_back(2400, 960 + 18 * 20 + 960);
    QString configuration = format("S,R,1999\r\n1,1A,0D\r\n1,V1,A,,V,0.00001,0,0,-99999999,99999999,1,1,S\r\n50\r\n"
                                   "%d\r\n",
                                   rates.size());
    for (const auto& [rate, last] : rates)
        configuration += format("%.1f,%d\r\n", rate, last);
    configuration += "03/04/2024,10:00:00.000000\r\n03/04/2024,10:00:00.100000\r\nASCII\r\n1\r\n";
    QString data;
    std::vector<double> times;
    for (int sample = 0, span = 0; sample < rates.back().second; ++sample) {
        span += sample + 1 > rates[span].second;
        times.push_back(sample == 0 ? 0 : times.back() + 1 / rates[span].first);
        const double angle = 2 * pi * sample / perCycle;
        const double volts = 100 * std::sin(angle) + 10 * std::sin(3 * angle);
        data += format("%d,%d,%d\r\n", sample + 1, std::lround(times.back() * 1e6), std::lround(volts / 0.00001));
    }
    test::sandbox().write("tracking.dat", data.toLatin1());
    overlay(test::sandbox().write("tracking.cfg", configuration.toLatin1()), {0});

    // Cycles that start before the first short line, among the short lines and in the last line.
    for (const int first : {950, 980, 1100, 1300}) {
        const double from = times[std::size_t(first)];
        const double to = times[std::size_t(first + perCycle)];
        ASSERT_TRUE(run(Command::FundamentalRms));
        EXPECT_THAT(readoutBetween(from, to),
                    ElementsAre("RMS ( 50Hz )", "Min=70.711 V", "Max=70.711 V", "Avg=70.711 V"))
            << first;
        ASSERT_TRUE(run(Command::TrueRms));
        EXPECT_THAT(readoutBetween(from, to), Contains("Avg=71.063 V")) << first;
        ASSERT_TRUE(run(Command::Harmonics));
        EXPECT_THAT(readoutBetween(from, to), Contains("3fo=10.000 %")) << first;
        EXPECT_THAT(readoutBetween(from, to), Contains("2fo =0.000 %")) << first;
    }
}

/// A later entry of rate 0 leaves its samples to the stamps: they are measured at the stamps' rate, and a window across
/// the change is not measured.
TEST_F(MathMeterTest, MeasuresAnEntryOfRateZeroAtTheRateOfItsStamps)
{
    const QString path = saveComtrade({{"A", 100, 0, 10}}, 50, {{4000, 400}, {1000, 600}});
    test::sandbox().write(QFileInfo(path).fileName(), test::contentsOf(path).replace("1000,600", "0,600"));
    overlay(path, {0});
    ASSERT_TRUE(run(Command::FundamentalRms));
    for (const double start : {0.02, 0.15})
        EXPECT_THAT(readoutBetween(start, start + 0.04), Contains("Avg=70.711 V")) << start;
    const QStringList across{"Rate changes", "at sample 401", "inside the", "window"};
    EXPECT_EQ(readoutBetween(0.02, 0.14), across);
    ASSERT_TRUE(run(Command::Harmonics));
    EXPECT_THAT(readoutBetween(0.15, 0.19), Contains("3fo=10.000 %"));
}

/// Fewer than three samples a cycle cannot tell the fundamental from what folds onto it: a slow rate at or near the
/// line frequency gives no figure, where the fast rate before it still does.
TEST_F(MathMeterTest, ARateTooSlowForACycleGivesNoFigure)
{
    for (const int slowRate : {50, 100}) {
        overlay(saveComtrade({{"A", 100, 0, 10}}, 50, {{4000, 400}, {slowRate, 600}}), {0});
        ASSERT_TRUE(run(Command::FundamentalRms));
        EXPECT_THAT(readoutBetween(0.02, 0.04), Contains("Avg=70.711 V")) << slowRate;
        EXPECT_EQ(readoutBetween(0.5, 1.0), QStringList(4, "...")) << slowRate;
    }
}

/// A railway's 16.7 Hz is measured over the whole number of samples nearest to its cycle: 60 at 1 kHz. The 242
/// windows of samples 50 to 350 average 70.7105 V.
TEST_F(MathMeterTest, MeasuresALineFrequencyWithAFraction)
{
    overlay(saveComtrade({{"A", 100}}, 16.7, {{1000, 500}}), {0});
    ASSERT_TRUE(run(Command::FundamentalRms));
    EXPECT_THAT(readoutBetween(0.05, 0.35),
                ElementsAre("RMS ( 16.7Hz )", "Min=70.639 V", "Max=70.781 V", "Avg=70.711 V"));
}

TEST_F(MathMeterTest, TellsOnceOfAMissingSystemFrequency)
{
    test::RecordBuilder record = test::faultRecord();
    overlay(save(record), {0});
    ASSERT_TRUE(run(Command::FundamentalRms));

    record.ident.systemFrequency = 0;
    overlay(save(record), {0});
    ASSERT_TRUE(run(Command::FundamentalRms));
    EXPECT_EQ(readoutBetween(0.0, 0.2), QStringList(4, "..."));
    EXPECT_THAT(messages(), ElementsAre(R"(The fundamental frequency is"0", invalid frequency information)"));
}

TEST_F(MathMeterTest, GivesWayOnATraceThatIsNoWave)
{
    overlay(save(test::swingRecord()), {0}, ChannelType::SwingAnalog);
    auto meter = std::make_unique<CRMSMeter>(CRMSMeter::Kind::True);
    meter->create();
    graph().setMeter(std::move(meter));
    graph().updateMarkerLabels();
    EXPECT_TRUE(dynamic_cast<CTimeLineMeter*>(graph().getMeter()));
}

TEST_F(MathMeterTest, ShowsTheDistortionOfUpToThreeTraces)
{
    overlay(saveComtrade({distorted, {"B", 1, 0, 20}, {"C", 0.02, 0, 0.02}, distorted}), {0, 1, 2, 3});
    CBarGraphMeter meter(nullptr);
    meter.create();
    meter.processData(graph().getCurveList(), -1, 1);
    EXPECT_THAT(textsOf(meter), ElementsAre("THD", "10.000 %", "THD", ">>1000%", "THD", "0.000 %"));

    meter.processData({graph().getCurveList()[0]}, 0.245, 0.247);
    EXPECT_THAT(textsOf(meter), ElementsAre("...", "...", "", "", "", ""));
}

} // namespace
} // namespace zek::sarvex
