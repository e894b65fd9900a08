// A new user's first day with the suite: one recorder, every frame of the console, the viewer and the record
// database, worked with mouse and keyboard. At the end every file on disk must read back with the reader of its kind,
// and nothing may be left of the programs' work in the temporary, runtime and working-copy folders.
#include "config_model/functions/analog_cfg.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"
#include "e2e/console_steps.h"
#include "e2e/files_left.h"
#include "platform/core/bytes.h"
#include "platform/core/registry/registry.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLocale>
#include <QTimeZone>

namespace zek::test {
namespace {

/// The scale of the first analog input named so, as the configuration gives it.
QString scaleOf(const voran::CVoranCfg& configuration, const QString& name)
{
    for (voran::CPhasor* function : voran::cPhasorScan(configuration.channelGroup(0))) {
        if (auto* input = dynamic_cast<voran::CAnalogCfg*>(function); input && input->GetName().contains(name))
            return input->scale.FormatRatioUnits();
    }
    return {};
}

struct NewUserDay : testing::Test {
    NewUserDay()
    {
        runProgram("make_records", {sandbox().path("samples")});
        for (const QString name : {"fault.vrr", "continuous.vrr"})
            sandbox().write("recorder/" + name, contentsOf(sandbox().path("samples/" + name)));
        sandbox().write("recorder/active.vcs", lineSettings());
    }

    /// Two hours of continuous recording, meters that hold still until the test moves one, today's trend of one
    /// current and the trend events of today and yesterday, and a clock without IRIG, which the user may set by hand.
    void prepare(SimRecorder& recorder)
    {
        const auto now = std::uint32_t(QDateTime::currentSecsSinceEpoch());
        recorder.setContinuous(3, 600, now - 7200, now);
        auto [meters, groups] = demoMeters();
        for (SimMeter& meter : meters)
            meter.moving = false;
        recorder.setMeters(meters, groups);

        constexpr std::uint32_t day = 86400;
        // A file's flags hold the day of the week of its first second (1970-01-01 was a Thursday, day 4), and, for
        // one made on request, 0x80.
        const auto weekday = [](std::uint32_t midnight) { return std::uint8_t((midnight / day + 4) % 7); };
        const std::uint32_t midnight = now - now % day;
        recorder.clearTrends();
        recorder.setCurrentTrends({{"Feeder1:Ia_mag", 0, 0x1A2B}});
        const TrendFileId today{midnight, 0x1A2B, 0, 3, std::uint8_t(0x80 | weekday(midnight))};
        recorder.setTodayFile(0, today, trendContents(today, "Feeder1:Ia_mag"));
        const TrendFileId todaysEvents{midnight, 0, -1, 3, std::uint8_t(0x80 | weekday(midnight))};
        recorder.setTodayEvents(todaysEvents, eventContents(todaysEvents, {{60, "Trend Ia_mag above 1.2 A"}}));
        const TrendFileId yesterdaysEvents{midnight - day, 0, -1, 3, weekday(midnight - day)};
        recorder.addTrendFile(midnight - day, 3, yesterdaysEvents,
                              eventContents(yesterdaysEvents, {{33302.25, "Trend Ia_mag above 1.2 A"},
                                                               {33362.5, "Trend Ia_mag back below 1.2 A"}}),
                              "");
        recorder.setSynchronised(false);
    }

    Desktop desktop;
};

TEST_F(NewUserDay, EveryFrameIsWorkedAndEveryFileReadsBack)
{
    SimRecorder recorder({.recordsFolder = sandbox().path("recorder"),
                          .arguments = {"--settings", sandbox().path("recorder/active.vcs")}});
    prepare(recorder);
    QProcess& program = desktop.start(console);
    desktop.waitFor({.text = "No IED Selected"});
    screenshot("day-first-start");
    addRecorder(desktop, recorder.address());
    connectRecorder(desktop);

    // A record, fetched and looked at in the viewer.
    const QFileInfo fetched = fetchTheOneRecord(desktop);
    desktop.click({.type = "item", .text = fetched.completeBaseName()});
    screenshot("day-records");
    desktop.click({.name = "graph", .program = console});
    desktop.waitFor({.type = "tab", .text = "Analog1", .program = viewer});
    desktop.waitFor({.type = "item", .text = fetched.fileName(), .program = viewer});
    screenshot("day-viewer-record");
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.name = "recordCount"});

    // Two hours of continuous recording.
    desktop.doubleClick({.type = "item", .text = "Continuous Recording"});
    desktop.waitFor({.name = "status", .text = "ACTIVE"});
    desktop.click({.name = "get"});
    desktop.waitUntil("the continuous recording", [] { return filesInHome("*.vrc").size() == 1; });
    screenshot("day-continuous");
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.name = "erase"});

    // Today's trend, graphed.
    desktop.doubleClick({.type = "item", .text = "Trends"});
    desktop.waitFor({.name = "trendStatus", .text = "ACTIVE"});
    desktop.click({.name = "todaysTrends"});
    desktop.click({.type = "item", .text = "IaMag"});
    desktop.click({.name = "graph", .program = console});
    desktop.waitUntil("today's trend file", [] { return filesInHome("*.vrt").size() == 1; });
    screenshot("day-trends");
    desktop.waitFor({.type = "tab", .text = "Trend", .program = viewer});
    expandInViewer(desktop, {"Trends", "Trend Channels", "Analog (Magnitude)"});
    screenshot("day-viewer-trend-channels");
    dragOntoGraph(desktop, "*Ia*");
    screenshot("day-viewer-trend");
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.name = "todaysTrends"});

    // The meters follow the recorder.
    desktop.doubleClick({.type = "item", .text = "Metering"});
    desktop.waitFor({.type = "item", .text = "12.500", .inside = "Power"});
    recorder.setMeterValue(7, 14.75);
    desktop.waitFor({.type = "item", .text = "14.750", .inside = "Power"});
    screenshot("day-meters");
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.type = "tab", .text = "Power"});

    // The event list, fetched and printed.
    desktop.chooseMenu({"View", "Events"}, console);
    desktop.waitFor({.type = "item", .text = "Recorder started", .inside = "events"});
    desktop.chooseMenu({"File", "Print Events..."}, console);
    desktop.waitUntil("a printout", [] { return !sandbox().printouts().isEmpty(); });
    EXPECT_TRUE(pdfText(sandbox().printouts().front()).contains("Clock synchronised to IRIG-B"));
    screenshot("day-events");
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.type = "tab", .text = "Events"});

    // The configuration: fetched, a scale changed in the editor, and sent back.
    desktop.doubleClick({.type = "item", .text = "Configuration"});
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.click({.name = "get"});
    desktop.waitUntil("a saved configuration", [] { return filesInHome("*.vrs").size() == 1; });
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});
    desktop.waitFor({.type = "item", .text = "Channel Group 1"});
    screenshot("day-editor");
    desktop.click({.type = "item", .text = "Line1"});
    desktop.press("Right");
    desktop.click({.type = "item", .text = "Analog Inputs"});
    desktop.press("Right");
    desktop.click({.type = "item", .text = "Va", .inside = "elementTree"});
    screenshot("day-editor-input");
    desktop.click({.name = "setScale"});
    desktop.fill({.name = "primary"}, "13.8");
    desktop.fill({.name = "nominalSecondary"}, "69");
    // The primary unit is kV already.
    desktop.waitFor({.name = "primaryUnit", .text = "kV"});
    screenshot("day-editor-scale");
    desktop.click({.text = "OK", .window = "VORAN AC Analog Scaling"});
    desktop.waitFor({.text = "0.2 kV/V"});
    screenshot("day-editor-scaled");
    // The new scale is an edit of the user's, and every function of the recorder's configuration has its inputs.
    desktop.waitFor({.name = "close", .text = "Save/Close", .program = console});
    desktop.click({.name = "close", .program = console});
    desktop.waitFor({.name = "sendNow", .window = "VORAN Close Configuration"});
    screenshot("day-editor-send");
    desktop.click({.name = "sendNow"});
    desktop.waitFor({.text = "New settings loaded*"});
    desktop.press("Return");
    desktop.waitUntil("the recorder has the new scale", [&] {
        return scaleOf(voran::CVoranCfg(recorder.localPath("/system/active.vcs"), false), "Va") == "0.2 kV/V";
    });
    desktop.waitFor({.type = "item", .text = "Present Settings"});
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.type = "item", .text = "Present Settings"});

    // The utility manager: the service port's speed and the recorder's clock.
    desktop.doubleClick({.type = "item", .text = "Utilities"});
    desktop.click({.type = "tab", .text = "Communication"});
    desktop.waitFor({.name = "port1Baud", .text = "38400"});
    desktop.choose({.name = "port1Baud"}, "9600");
    desktop.click({.name = "save"});
    desktop.waitUntil("the new speed on the recorder", [&] {
        const QByteArrayList sent = recorder.requestData("CNFGSSPS");
        return !sent.isEmpty() && ByteReader(sent.back()).u32() == 9600;
    });
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});
    screenshot("day-utilities-port");
    desktop.click({.type = "tab", .text = "Time"});
    desktop.waitFor({.name = "syncState", .text = "no sync."});
    desktop.click({.name = "manualSet"});
    // The dialog opens on the present moment in UTC, whose day stays, on whichever side of midnight it opened; the
    // hour, minutes and seconds are typed over, each full section passing on to the next.
    const QString shown = desktop.waitFor({.name = "manualTime"}).text;
    const QDate today = QLocale::c().toDate(shown.section(',', 0, 0), "dddd yyyy MMMM d");
    ASSERT_TRUE(today.isValid()) << shown.toStdString();
    const QDateTime clock(today, QTime(6, 30), QTimeZone::utc());
    desktop.click({.name = "manualTime"});
    desktop.press("Home Tab Tab Tab Tab");
    desktop.type("063000");
    desktop.waitFor({.name = "manualTime", .text = clock.toString("dddd yyyy MMMM d,  ") + "*6:30:00"});
    screenshot("day-utilities-clock");
    desktop.click({.name = "saveSetting"});
    desktop.click({.text = "OK", .window = "Manual Time Setting for North Yard ..."});
    desktop.waitUntil("the new time on the recorder", [&] {
        const QByteArrayList sent = recorder.requestData("TIMESTIM");
        return !sent.isEmpty() && ByteReader(sent.back()).u32() == clock.toSecsSinceEpoch();
    });
    desktop.click({.name = "close", .program = console});
    desktop.waitUntilGone({.type = "tab", .text = "Unit Identification"});

    // The fetched record filed into a new record database by a script; the console keeps its copy.
    const QString database = sandbox().path("Archive/QR.mdb");
    QDir().mkpath(sandbox().path("Archive"));
    ASSERT_EQ(runProgram("make_record_database", {database}).exitCode, 0);
    RegistryKey::machine("Software\\ZEK\\Quorra View").setNumber("Add Record Options", 4);
    QProcess& script = desktop.start("automate", {"ZEK.Ledra.cLedra", "SetDatabase", database, "--", "SetRecordFile",
                                                  fetched.filePath(), "--", "ManualAddRecord6"});
    desktop.waitFor({.name = "completion", .text = "Add Record completed"});
    EXPECT_EQ(desktop.texts({.name = "count"}), QStringList{"1 of 1"});
    screenshot("day-record-database");
    desktop.click({.text = "Close", .window = "Add Record ..."});
    EXPECT_EQ(desktop.waitForExit(script), 0);
    EXPECT_EQ(rowsOf(database, "SELECT RcdName FROM tblRecord"), QStringList{fetched.fileName()});

    desktop.click({.text = "Disconnect", .program = console});
    desktop.waitFor({.name = "connectionStatus", .text = "Not Connected"});
    screenshot("day-disconnected");
    exitWithViewer(desktop, program);

    // What the day left on disk, all of it read back; the simulated recorder's own disk is not ours.
    const QStringList folders = {QDir::homePath(),
                                 sandbox().path("Archive"),
                                 qEnvironmentVariable("XDG_CONFIG_HOME"),
                                 qEnvironmentVariable("XDG_CONFIG_DIRS"),
                                 qEnvironmentVariable("XDG_DATA_HOME"),
                                 qEnvironmentVariable("ZEK_PRINT_DIR")};
    EXPECT_TRUE(QFileInfo::exists(fetched.filePath()));
    expectEveryFileReads(folders);
    expectNoWorkLeftOver(folders, {QFileInfo(recorder.localPath("")).absoluteFilePath()});
    EXPECT_EQ(scaleOf(*readConfiguration(recorder.localPath("/system/active.vcs")), "Va"), "0.2 kV/V");
    QStringList filed;
    for (QDirIterator file(sandbox().path("Archive/Records"), {"*.vrr"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        filed.append(file.next());
    EXPECT_EQ(filed.size(), 1);
}

} // namespace
} // namespace zek::test
