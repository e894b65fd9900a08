#include "viewer/timeline/time_line_fixture.h"

#include "platform/core/text.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/timeline/time_line_meter.h"

#include <numbers>

namespace zek::sarvex {
namespace {

class Readouts : public TimeLineTest {
protected:
    /// Shows a one-channel ramp recorded in kV, whose secondary is in V at a primary scale of 0.5.
    void openPrimaryScaledRamp()
    {
        test::RecordBuilder record = rampRecord(1);
        orsel::sRcdAnlgChanInfo& header = record.analogs[0].header;
        header.unit = orsel::Unit::Kilovolts;
        header.alternateUnit = orsel::Unit::Volts;
        header.flags = header.HasPrimaryScale;
        header.primaryScale = 0.5;
        open(record);
        addView();
        choose(0);
    }
};

struct Phases {
    int rate = 1920;
    double seconds = 0.5;
    /// The first sample's time and the trigger's.
    const char* times = "04/03/2024,23:59:59.750000\n04/03/2024,23:59:59.850000\n";
};

/// Three balanced 100 V peak phases at 60 Hz; by default half a second whose first sample is taken at 23:59:59.75.
QString writeComtradePhases(const Phases& phases = {})
{
    const int rate = phases.rate;
    const int count = int(std::lround(rate * phases.seconds)) + 1;
    QString configuration = "Station,Device,1999\n3,3A,0D\n";
    for (int phase = 0; phase < 3; ++phase)
        configuration += format("%d,V%c,%c,,V,0.001,0,0,-99999,99999,1,1,S\n", phase + 1, "ABC"[phase], "ABC"[phase]);
    configuration += format("60\n1\n%d,%d\n", rate, count);
    configuration += phases.times + QString("ASCII\n1\n");

    QString data;
    for (int sample = 0; sample < count; ++sample) {
        data += format("%d,%d", sample + 1, std::lround(sample * 1e6 / rate));
        for (int phase = 0; phase < 3; ++phase)
            data +=
                format(",%d", std::lround(1e5 * std::sin(2 * std::numbers::pi * (sample / 32.0 + 0.01 - phase / 3.0))));
        data += '\n';
    }
    test::sandbox().write("phases.dat", data.toLatin1());
    return test::sandbox().write("phases.cfg", configuration.toLatin1());
}

TEST(TimeLineMeter, TakesThePrefixFromTheRange)
{
    EXPECT_EQ(CTimeLineMeter::FormatValue(1234.6, 3, -2000, 1500), "+1.235 k");
    EXPECT_EQ(CTimeLineMeter::FormatValue(12.5, 3, 0, 999), "+12.500  ");
    EXPECT_EQ(CTimeLineMeter::FormatValue(0, 3, 0, 1e6), "+0.000  ");
    EXPECT_EQ(CTimeLineMeter::FormatValue(-2e6, 0, -3e6, 1), "-2 M");
    EXPECT_EQ(CTimeLineMeter::FormatValue(2e6, 1, 0, INFINITY), "+2000000.0  ");
}

TEST(TraceUnits, PrefixedUnitsBecomeBaseUnits)
{
    const std::tuple<const char*, const char*, double> cases[] = {{"kV", "V", 1e3},
                                                                  {"MVAR", "VAR", 1e6},
                                                                  {"mA", "A", 1e-3},
                                                                  {"kv", "V", 1e3},
                                                                  {"KV", "V", 1e3},
                                                                  {"kVA", "kVA", 1},
                                                                  // Letter case alone tells milli- from mega-.
                                                                  {"mv", "mv", 1},
                                                                  {"ma", "ma", 1},
                                                                  {"deg", "deg", 1}};
    for (const auto& [recorded, base, factor] : cases) {
        QString unit = recorded;
        double scale = 1;
        NormaliseUnit(scale, unit);
        EXPECT_EQ(unit, base);
        EXPECT_EQ(scale, factor) << recorded;
    }
}

TEST_F(Readouts, ValuesFollowTheUnitsAndTheOffsetOfTheTrace)
{
    openPrimaryScaledRamp();
    YCurve& trace = *canvas().GetActiveTrace();
    EXPECT_EQ(trace.getScale(), 500);

    placeMarkers(0.1, 0.9);
    EXPECT_EQ(readout(), QStringList({"+50.000 kV", "+450.000 kV", "+400.000 kV"}));

    frame().router().run(Command::Secondary);
    frame().router().updateActions();
    EXPECT_EQ(frame().GetStatusBar()->GetPaneText(StatusBar::indicatorPane), "Scale: Secondary");
    canvas().SetGraphYRange(0, {0, 999}, 0, true);
    trace.setXOffset(-0.25);
    EXPECT_EQ(readout(), QStringList({"+350.000  V", " ---", " ---"}));
}

TEST_F(Readouts, AbsoluteTimeReadsTheSampleUnderEachMarker)
{
    test::RecordBuilder record = rampRecord(1);
    record.time = {.seconds = test::SampleRecordSecond / 86'400 * 86'400 + 86'399, .microseconds = 500'000};
    open(record);
    addView();
    choose(0);
    view->runCommand(Command::AbsoluteTime);

    placeMarkers(1.0, 0.3505);
    // Each time goes with its own date: X is after midnight, O before it.
    EXPECT_EQ(readout(), QStringList({"2024/Mar/05", "Time(X) :", "00:00:00.5000",
                                      "2024/Mar/04 Time(O) :", "23:59:59.8500", "Diff (X ~ O) :", "00:00:00.6500"}));
    placeMarkers(0.1, 0.35);
    EXPECT_EQ(readout().last(), "00:00:00.2500");

    canvas().GetActiveTrace()->setXOffset(0.05);
    EXPECT_EQ(readout()[2], "23:59:59.5500");
    placeMarkers(0.01, 0.35);
    EXPECT_EQ(readout(), QStringList(7, "..."));
}

TEST_F(Readouts, AComtradeRecordCountsFromItsFirstSample)
{
    openPath(writeComtradePhases());
    addView();
    choose(0);
    view->runCommand(Command::AbsoluteTime);
    placeMarkers(0.1, 0.4);
    EXPECT_EQ(readout().mid(0, 5),
              QStringList({"04/03/2024", "Time(X) :", "23:59:59.8500", "05/03/2024 Time(O) :", "00:00:00.1500"}));

    view->runCommand(Command::ShowTriggerMarker);
    EXPECT_NEAR(graph(0).getTriggerPosition(), 0.1, 1e-9);
}

TEST_F(Readouts, TheTriggerMarkerComesAndGoesWithoutMovingTheTimeAxis)
{
    openPath(writeComtradePhases(
        {.rate = 480, .seconds = 5, .times = "04/03/2024,10:00:00.000000\n04/03/2024,10:00:01.000000\n"}));
    addView();
    choose(0);
    const Interval shown = canvas().axis()->getRange();
    ASSERT_NEAR(canvas().GetXExtents().low, 0, 1e-9);
    ASSERT_NEAR(canvas().GetXExtents().high, 5, 1e-9);
    for (const bool on : {true, false, true}) {
        view->runCommand(Command::ShowTriggerMarker);
        EXPECT_EQ(canvas().IsTriggerEnabled(), on);
        EXPECT_EQ(canvas().axis()->getRange(), shown) << on;
    }
    EXPECT_NEAR(graph(0).getTriggerPosition(), 1, 1e-9);
}

TEST_F(Readouts, AManualRangeFollowsTheTraceFromSecondaryToPrimaryAndBack)
{
    openPrimaryScaledRamp();
    frame().router().run(Command::Secondary);
    canvas().SetGraphYRange(0, {-200, 200}, 10, true);

    frame().router().run(Command::Primary);
    EXPECT_EQ(graph(0).getYRange(), (Interval{-100'000, 100'000}));
    EXPECT_EQ(graph(0).getYIntercept(), 5000);
    EXPECT_TRUE(dynamic_cast<YGraphPanelAnalog&>(graph(0)).isManualRangeY());
    frame().router().run(Command::Secondary);
    EXPECT_EQ(graph(0).getYRange(), (Interval{-200, 200}));
}

TEST_F(Readouts, EachGraphHasOneReadoutAndItsCommandTogglesIt)
{
    open(rampRecord(1));
    addView();
    choose(0);
    view->runCommand(Command::FundamentalRms);
    EXPECT_TRUE(canvas().AreMarkersShown());
    canvas().AddAnalogGraph();
    EXPECT_FALSE(isEnabled(Command::TrueRms));
    choose(0);
    view->runCommand(Command::FundamentalRms);
    view->runCommand(Command::TrueRms);
    EXPECT_TRUE(isChecked(Command::TrueRms) && !isChecked(Command::FundamentalRms));
    view->runCommand(Command::TrueRms);
    EXPECT_EQ(readoutOf(&graph(0)), Readout::FundamentalRms);
    EXPECT_EQ(readoutOf(&graph(1)), Readout::Values);

    // After the meters were reset, the command switches on again, not off.
    canvas().EnsureGraphCount(3);
    canvas().SetActiveGraphIndex(0);
    view->runCommand(Command::FundamentalRms);
    EXPECT_EQ(readoutOf(&graph(0)), Readout::FundamentalRms);
}

TEST_F(Readouts, HarmonicsLockTheMarkersOneCycleApart)
{
    open(rampRecord(1));
    addView();
    choose(0);
    placeMarkers(0.1, 0.7);
    view->runCommand(Command::Harmonics);
    EXPECT_DOUBLE_EQ(canvas().GetMarkerPositions().o, 0.12);
    view->runCommand(Command::Harmonics);
    EXPECT_TRUE(canvas().IsMarkerLock());

    canvas().ToggleMarkerLock();
    placeMarkers(0.995, 0.2);
    view->runCommand(Command::Harmonics);
    EXPECT_DOUBLE_EQ(canvas().GetMarkerPositions().x, 0.98);
    EXPECT_DOUBLE_EQ(canvas().GetMarkerPositions().o, 1);
}

TEST_F(Readouts, SymmetricalComponentsNeedThreeOverlaidPhases)
{
    openPath(writeComtradePhases());
    addView(ViewKind::Overlay);
    choose(2);
    choose(0);
    EXPECT_FALSE(isEnabled(Command::SymmetricalComponents));
    choose(1);
    EXPECT_FALSE(isEnabled(Command::RotationAcb));

    placeMarkers(0.1, 0.3);
    view->runCommand(Command::SymmetricalComponents);
    EXPECT_EQ(readout().first(2), QStringList({"Sym.Com.(ABC)", "+ve=70.711 V"}));
    view->runCommand(Command::RotationAcb);
    EXPECT_EQ(readout()[2], "-ve=70.711 V");

    EXPECT_TRUE(canvas().IsMarkerLock());
    view->runCommand(Command::SymmetricalComponents);
    EXPECT_FALSE(canvas().IsMarkerLock());
}

} // namespace
} // namespace zek::sarvex
