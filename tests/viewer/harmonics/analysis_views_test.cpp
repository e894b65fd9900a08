#include "viewer/templates/viewer_fixture.h"

#include "record_info/brevet.h"
#include "support/records/device_records.h"
#include "toolkit/base/y_task.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/graph/bars/y_freq_graph.h"
#include "viewer/harmonics/harmonic_view.h"
#include "viewer/harmonics/sym_com_view.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/views/tabbed_wnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QWheelEvent>
#include <QtMath>

#include <numbers>

namespace zek::sarvex {
namespace {

using orsel::Phase;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsNan;
using enum YPhasorFrame::Panel;

constexpr test::Sampling sampling{.rate = 5760};
constexpr double cycle = 1.0 / 60;
constexpr double ratio = 400;

/// Of the angle of a 60 Hz wave since the record's start, in degrees.
using Signal = std::function<double(double)>;

double cosine(double rms, double degrees)
{
    return std::numbers::sqrt2 * rms * std::cos(qDegreesToRadians(degrees));
}

Signal steady(double rms, double degrees)
{
    return [=](double angle) { return cosine(rms, angle + degrees); };
}

auto areNear(double a, double b, double c)
{
    constexpr double tolerance = 0.02;
    return ElementsAre(DoubleNear(a, tolerance), DoubleNear(b, tolerance), DoubleNear(c, tolerance));
}

class AnalysisViews : public TemplateViewerTest {
protected:
    AnalysisViews() { record.processed = true; }

    /// Half a second of it.
    orsel::sRcdAnlgChanInfo& addWave(Phase phase, const Signal& signal, orsel::Unit unit = orsel::Unit::Volts)
    {
        std::vector<double> values(sampling.rate / 2);
        for (int index = 0; double& value : values)
            value = signal(index++ * 360 / (cycle * sampling.rate));
        test::AnalogChannel& channel = record.addAnalog(ChannelType::FaultAnalog, "Wave", {}, sampling);
        channel.setValues(values);
        channel.header.phase = phase;
        channel.header.unit = channel.header.alternateUnit = unit;
        channel.header.primaryScale = ratio;
        channel.header.flags = orsel::sRcdAnlgChanInfo::HasPrimaryScale;
        return channel.header;
    }

    void addBalancedVoltages()
    {
        addWave(Phase::A, steady(60, 25));
        addWave(Phase::B, steady(60, 25 - 120));
        addWave(Phase::C, steady(60, 25 + 120));
    }

    void show(const char* viewName, std::initializer_list<int> channels)
    {
        m_app->frame().CreateViewByName(viewName);
        run(Command::Secondary);
        for (const int number : channels)
            choose(number);
        run(Command::Markers);
    }

    void choose(int number, ChannelType type = ChannelType::FaultAnalog)
    {
        view().OnUpdate(nullptr, {ViewHint::ChannelChosen, CChannelRecInfo(view().activeRecord(), type, number)});
    }

    void placeMarkers(double x, double o)
    {
        canvas().SetMarkerXPosition(x);
        canvas().SetMarkerOPosition(o);
    }

    AnalysisView& view() const { return dynamic_cast<AnalysisView&>(*tabs().GetActiveView()); }
    GraphCanvas& canvas() const { return *view().graphCanvas(); }

    /// These two let the waiting analysis run.
    YHarmonicFrame& harmonics() const
    {
        YTask::executeTasks();
        return *dynamic_cast<CYHarmonicView&>(view()).canvas()->harmonicFrame();
    }
    YPhasorPanel& phasors(YPhasorFrame::Panel panel) const
    {
        YTask::executeTasks();
        return *dynamic_cast<CYSymComView&>(view()).canvas()->phasorFrame()->getPhasorGraph(panel);
    }

    double bar(int order, YFreqGraph::Trace trace = YFreqGraph::MagnitudeTrace) const
    {
        return harmonics().getFrequencyGraph()->results().at(0)->getTrace(trace)->samples.at(order);
    }
    QString tableCell(int order) const { return harmonics().getTable()->getCell(order, 1)->getText().trimmed(); }
    QString distortion() const { return harmonics().getMeter()->getComponentsOf<YLabel>()[1]->getText(); }

    test::RecordBuilder record{orsel::Product::Voran, orsel::RecordType::Fault};
};

TEST_F(AnalysisViews, HarmonicsFollowTheMarkersAndTheUnits)
{
    constexpr double rms = 100 / std::numbers::sqrt2;
    addWave(Phase::A, [](double angle) {
        const bool distorted = angle < 15 * 360;
        return cosine(rms, angle) + distorted * (cosine(rms / 10, 3 * angle + 40) + cosine(rms / 20, 5 * angle));
    });
    open(record);
    show("Harmonic", {0});

    EXPECT_THAT((std::array{bar(1), bar(3), bar(5)}), areNear(70.71, 7.07, 3.54));
    EXPECT_NEAR(bar(3, YFreqGraph::PhaseTrace), 40, 0.1);
    EXPECT_NEAR(tableCell(3).toDouble(), 7.071, 0.002);
    EXPECT_NE(tableCell(25), "");
    EXPECT_NEAR(distortion().remove('%').toDouble(), 11.180, 0.002);

    // Less than a cycle apart, in reverse order and between samples.
    placeMarkers(0.1271, 0.1234);
    EXPECT_THAT((std::array{bar(1), bar(3), bar(5)}), areNear(70.71, 7.07, 3.54));
    EXPECT_NEAR(bar(3, YFreqGraph::PhaseTrace), 40, 0.1);

    placeMarkers(0.3, 0.4);
    EXPECT_THAT((std::array{bar(1), bar(3), bar(5)}), areNear(70.71, 0, 0));
    EXPECT_LT(distortion().remove('%').toDouble(), 0.01);
    run(Command::Primary);
    EXPECT_NEAR(bar(1), rms * ratio, 1);
    run(Command::Markers);
    EXPECT_EQ(tableCell(1), "");
}

TEST_F(AnalysisViews, TheWheelScrollsTheTableDownToTheLastOrder)
{
    addWave(Phase::A, steady(60, 0));
    open(record);
    show("Harmonic", {0});
    const YTable& table = *harmonics().getTable()->getTable();
    const YRect window(table.getLocationOnCanvas(), table.getSize());
    const YLabel& lastOrder = *table.getColumn(0)[table.getNumberofRows() - 1];
    EXPECT_EQ(lastOrder.getText(), "25");
    EXPECT_FALSE(window.contains(lastOrder.getLocationOnCanvas()));

    for (int notch = 0; notch < 25; ++notch) {
        QWheelEvent turn(view().toWidget(window.center()), {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {},
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view(), &turn);
    }
    EXPECT_TRUE(window.contains(lastOrder.getLocationOnCanvas()));
}

TEST_F(AnalysisViews, OrdersBeyondTheSampleRateStayBlank)
{
    open(saveComtrade({{.phase = "A", .thirdHarmonic = 10}}));
    show("Harmonic", {0});
    EXPECT_NEAR(bar(3) / bar(1), 0.1, 1e-4);
    EXPECT_NE(tableCell(8), "");
    EXPECT_EQ(tableCell(9), "");
}

/// Each window of a record of two rates is analysed at the rate of its samples; the title says why a window across
/// the change gives no number.
TEST_F(AnalysisViews, EachRateOfARecordIsAnalysedByItsOwnSamples)
{
    const std::vector<Rate> rates{{4000, 400}, {1000, 600}};
    open(saveComtrade({{"A", 100, 0, 10}, {"B", 100, -120, 10}, {"C", 100, 120, 10}}, 50, rates));
    show("Harmonic", {0});
    const auto title = [&] { return canvas().graphFrame()->getTitle(); };
    for (const double start : {0.02, 0.15}) {
        placeMarkers(start, start + 0.02);
        EXPECT_NEAR(bar(1), 70.711, 0.001) << start;
        EXPECT_NEAR(bar(3) / bar(1), 0.1, 1e-4) << start;
        EXPECT_EQ(title(), "");
    }
    placeMarkers(0.09, 0.13);
    EXPECT_EQ(tableCell(1), "");
    EXPECT_EQ(title(), "The sampling rate changes at sample 401, inside the window: no cycle is computed across it");
    placeMarkers(0.15, 0.17);
    EXPECT_NE(tableCell(1), "");
    EXPECT_EQ(title(), "");

    show("Symcom", {0, 1, 2});
    for (const double start : {0.02, 0.15}) {
        placeMarkers(start, start + 0.02);
        EXPECT_THAT(phasors(PhasePanel).getMagnitude(), areNear(70.711, 70.711, 70.711)) << start;
        EXPECT_THAT(phasors(PositiveSequencePanel).getMagnitude(), areNear(70.711, 70.711, 70.711)) << start;
        EXPECT_THAT(phasors(NegativeSequencePanel).getMagnitude(), areNear(0, 0, 0)) << start;
    }
    placeMarkers(0.09, 0.13);
    phasors(PhasePanel);
    EXPECT_THAT(title().toStdString(), HasSubstr("changes at sample 401"));
}

TEST_F(AnalysisViews, BalancedVoltagesAreAllPositiveSequenceUnlessTheRotationIsReversed)
{
    addBalancedVoltages();
    open(record);
    show("Symcom", {2, 0, 1});

    EXPECT_THAT(phasors(PhasePanel).getTraceLabel(), ElementsAre("C ", "A ", "B "));
    EXPECT_THAT(phasors(PhasePanel).getMagnitude(), areNear(60, 60, 60));
    EXPECT_THAT(phasors(PhasePanel).getPhase(), areNear(120, 0, -120));
    EXPECT_THAT(phasors(PositiveSequencePanel).getMagnitude(), areNear(60, 60, 60));
    EXPECT_THAT(phasors(PositiveSequencePanel).getPhase(), areNear(120, 0, -120));
    EXPECT_THAT(phasors(NegativeSequencePanel).getMagnitude(), areNear(0, 0, 0));
    EXPECT_THAT(phasors(ZeroSequencePanel).getMagnitude(), areNear(0, 0, 0));

    run(Command::RotationAcb);
    EXPECT_THAT(phasors(PositiveSequencePanel).getMagnitude(), areNear(0, 0, 0));
    EXPECT_THAT(phasors(NegativeSequencePanel).getMagnitude(), areNear(60, 60, 60));
    run(Command::Primary);
    EXPECT_THAT(phasors(NegativeSequencePanel).getMagnitude(), Each(DoubleNear(60 * ratio, 1)));
    EXPECT_EQ(phasors(PhasePanel).getTitle(), "Phase (ACB)");
}

TEST_F(AnalysisViews, ACurrentInOnePhaseSplitsIntoThirdsAtItsAngleToTheReference)
{
    // This input is sampled half a millisecond late, which makes it seem to lead by 10.8 degrees.
    addWave(Phase::A, steady(9, 25 - 80 + 10.8), orsel::Unit::Amperes).skew = 500;
    addWave(Phase::B, steady(0, 0), orsel::Unit::Amperes);
    addWave(Phase::C, steady(0, 0), orsel::Unit::Amperes);
    addBalancedVoltages();
    open(record);
    show("Symcom", {0, 1, 2});

    for (const auto panel : {PositiveSequencePanel, NegativeSequencePanel, ZeroSequencePanel}) {
        EXPECT_THAT(phasors(panel).getMagnitude(), areNear(3, 3, 3));
        EXPECT_NEAR(phasors(panel).getPhase(0), -80, 0.05);
    }
}

TEST_F(AnalysisViews, ThePhasorTablesShrinkWithTheWindow)
{
    addBalancedVoltages();
    open(record);
    show("Symcom", {0, 1, 2});
    for (const int width : {1900, 1000}) {
        m_app->frame().resize(width, 700);
        QCoreApplication::processEvents();
        const YPhasorPanel& panel = phasors(PhasePanel);
        const YLabel& angle = *panel.getTable()->getCell(0, 2);
        EXPECT_LE(angle.getLocationOnCanvas().x() + angle.getSize().width(),
                  panel.getLocationOnCanvas().x() + panel.getSize().width());
    }
}

TEST_F(AnalysisViews, TheRotationIsThatOfTheRecord)
{
    record = test::relayFaultRecord({orsel::Product::Kdrv});
    record.settings = "[KDRVSYS]\r\nPHASE_ROTATION=1\r\n";
    open(record);
    show("Symcom", {0, 1, 2});
    EXPECT_EQ(phasors(PhasePanel).getTitle(), "Phase (ACB)");
    EXPECT_GT(phasors(NegativeSequencePanel).getMagnitude(0), 60);
}

TEST_F(AnalysisViews, WhatCannotBeAnalysedGivesAMessageOrNoNumber)
{
    addBalancedVoltages();
    addWave(Phase::C, steady(5, 0), orsel::Unit::Amperes);
    record.addDigital("Trip", std::vector<std::int16_t>(sampling.rate / 2), sampling);
    open(record);

    show("Symcom", {0, 1, 2, 3});
    EXPECT_EQ(canvas().graphFrame()->getCurveList().size(), 3);
    placeMarkers(0.49, 0.495);
    EXPECT_THAT(phasors(PhasePanel).getMagnitude(), Each(IsNan())) << "no cycle is left";

    show("Harmonic", {});
    choose(0, ChannelType::Digital);
    EXPECT_EQ(canvas().GetActiveTrace(), nullptr);
    ASSERT_EQ(messages().size(), 2);
    EXPECT_THAT(messages()[0].toStdString(), HasSubstr("three channels"));
    EXPECT_THAT(messages()[1].toStdString(), HasSubstr("analog and summation"));

    for (const auto channels : {std::initializer_list<int>{0, 1}, {0, 1, 1}, {0, 1, 3}}) {
        show("Symcom", channels);
        EXPECT_THAT(phasors(PositiveSequencePanel).getMagnitude(), Each(IsNan()));
        EXPECT_THAT(canvas().graphFrame()->getTitle().toStdString(), HasSubstr("A, B and C"));
    }
}

TEST_F(AnalysisViews, ARecordWithoutSystemFrequencyGivesNoNumber)
{
    addBalancedVoltages();
    record.ident.systemFrequency = 0;
    open(record);

    show("Symcom", {0, 1, 2});
    EXPECT_THAT(phasors(PhasePanel).getMagnitude(), Each(IsNan()));
    show("Harmonic", {0});
    EXPECT_EQ(tableCell(1), "");
    EXPECT_EQ(distortion(), "...");
}

TEST_F(AnalysisViews, AWindowOfMissingSamplesGivesNoNumber)
{
    QByteArray data;
    for (int sample = 0; sample < 480; ++sample)
        data += QByteArray::number(sample + 1) + ',' + QByteArray::number(sample * 521) +
                (sample < 300 ? ",999999\r\n" : ",7\r\n");
    const QString path = saveComtrade({{.phase = "A"}});
    test::sandbox().write(QFileInfo(path).completeBaseName() + ".dat", data);
    open(path);

    show("Harmonic", {0});
    EXPECT_EQ(tableCell(1), "");
    EXPECT_EQ(distortion(), "...");
}

TEST_F(AnalysisViews, ARelaysDefaultTabsShowWholeWavesComeBackFromATemplateAndPrint)
{
    open(test::asWrittenByDevice(test::relayFaultRecord({orsel::Product::Kdrv})));
    ASSERT_EQ(tabNames(), QStringList({"Summary", "Symcom", "Harmonics"}));
    const auto expectWholeWaves = [this] {
        const YGraphPanel& graph = *canvas().GetActiveGraph();
        for (const YCurve* trace : graph.getCurveList()) {
            const Interval values = trace->getRecord()->getValueExtents();
            EXPECT_LE(graph.getYRange().low, values.low + 1e-9);
            EXPECT_GE(graph.getYRange().high, values.high - 1e-9);
        }
    };
    for (const int tab : {1, 2}) {
        tabs().ActivateTab(tab);
        expectWholeWaves();
        run(Command::Primary);
        expectWholeWaves();
        placeMarkers(0.02, 0.04);
    }
    const double fundamental = bar(1);
    m_app->frame().CreateViewByName("Symcom");

    manager().StoreViewsIntoTemplate();
    manager().CreateViewsFromTemplate();
    for (const auto& [tab, kind] : {std::pair(1, ViewKind::Symcom), {2, ViewKind::Harmonic}}) {
        EXPECT_EQ(shown(tab).canvasState, kind);
        EXPECT_THAT(channelsOf(shown(tab)), ElementsAre(ElementsAre(3, 4, 5)));
        EXPECT_EQ(shown(tab).markerO, 0.04);
    }
    EXPECT_EQ(shown(3).canvasState, ViewKind::Symcom);
    tabs().ActivateTab(1);
    EXPECT_NEAR(phasors(PhasePanel).getMagnitude(0), fundamental, 1e-6);

    run(Command::PrintAll);
    EXPECT_EQ(QDir(qEnvironmentVariable("ZEK_PRINT_DIR")).entryList({"*.pdf"}).size(), 4);
    EXPECT_EQ(messages(), QStringList());
}

} // namespace
} // namespace zek::sarvex
