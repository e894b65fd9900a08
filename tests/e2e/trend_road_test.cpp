// The trend manager as a user works it: the real console on a simulated recorder, with mouse and keyboard.
#include "e2e/console_steps.h"
#include "platform/core/registry/registry.h"
#include "support/desktop/desktop.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

namespace zek::test {
namespace {

/// 2008-08-14 10:00 UTC; the first day of the range is the 11th.
constexpr std::uint32_t clockSecond = 1218708000;
constexpr std::uint32_t aug11 = 1218412800;
constexpr std::uint32_t day = 86400;

QStringList fetchedTrends()
{
    QStringList names;
    for (const QString& path : filesInHome("*.vrt"))
        names.append(QFileInfo(path).fileName());
    return names;
}

struct TrendRoad : testing::Test {
    TrendRoad()
    {
        recorder.setClock(clockSecond);
        recorder.clearTrends();
        recorder.setCurrentTrends({{"Feeder1:Ia_mag", 0, 0x1A2B}, {"Feeder1:Va_shl", 2, 0x1A2C}});
        for (std::uint32_t number = 0; number < 3; ++number) {
            const TrendFileId id{aug11 + number * day, 0x1A2B, 5, 3, std::uint8_t(0x00 | (1 + number))};
            recorder.addTrendFile(aug11, 3, id, trendContents(id, "Feeder1:Ia_mag"), "Feeder1:Ia_mag");
            const TrendFileId harmonic{aug11 + number * day, 0x1A2C, 6, 3, std::uint8_t(0x20 | (1 + number))};
            recorder.addTrendFile(aug11, 3, harmonic, trendContents(harmonic, "Feeder1:Va_shl"), "Feeder1:Va_shl");
        }
        const TrendFileId frequency{aug11 + day, 0x1A2D, 7, 3, 2};
        recorder.addTrendFile(aug11, 3, frequency, trendContents(frequency, "Bus:Freq"), "Bus:Freq");
        const TrendFileId events{aug11 + day, 0, -1, 3, 2};
        recorder.addTrendFile(aug11, 3, events,
                              eventContents(events, {{33302.25, "Trend Ia_mag above 1.2 A"},
                                                     {33362.5, "Trend Ia_mag back below 1.2 A"},
                                                     {50400, "Trend storage 90% full"}}),
                              "");
        RegistryKey::user("SOFTWARE\\ZEK\\VORAN Bridgedeck").setNumber("CanAnalyzeRecs", 1);
    }

    void openTrends()
    {
        addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
        connectRecorder(desktop);
        desktop.doubleClick({.type = "item", .text = "Trends"});
        desktop.waitFor({.type = "item", .text = "IaMag"});
    }

    SimRecorder recorder;
    Desktop desktop;
};

TEST_F(TrendRoad, TheDaysOfAChannelAreFetchedErasedAnalysedAndDeleted)
{
    QProcess& program = desktop.start(console);
    openTrends();
    desktop.waitFor({.name = "from", .text = "2008-08-11"});
    desktop.waitFor({.name = "to", .text = "2008-08-14"});
    desktop.waitFor({.name = "trendStatus", .text = "ACTIVE"});
    desktop.waitFor({.name = "events", .text = "2008-08-12 09:15:02.250 -- Trend Ia_mag above 1.2 A*"});
    desktop.click({.type = "item", .text = "IaMag"});
    desktop.waitFor({.name = "localBytes", .text = "0 bytes"});
    const QString remote = desktop.waitFor({.name = "remoteBytes"}).text;
    EXPECT_EQ(desktop.waitFor({.name = "transferBytes"}).text, remote);
    screenshot("trends-opened");

    desktop.click({.name = "getAndDelete"});
    desktop.waitFor({.name = "transferBytes", .text = "0 bytes"});
    desktop.waitFor({.name = "localBytes", .text = remote});
    const QStringList fetched = {"489F81001A2B00050301.vrt", "48A0D2801A2B00050302.vrt", "48A224001A2B00050303.vrt"};
    EXPECT_EQ(fetchedTrends(), fetched) << fetchedTrends().join(' ').toStdString();
    // Only the day's events, which the recorder makes anew, are left there.
    EXPECT_FALSE(recorder.trendFiles().join(' ').contains("1A2B0005")) << recorder.trendFiles().join(' ').toStdString();

    // The analysis: the samples of the first day.
    desktop.click({.name = "analyze"});
    desktop.waitFor({.text = "Trend Channels", .window = "Trend Information"});
    screenshot("trends-analysis");
    desktop.rightClick({.type = "item", .text = "*489F81001A2B00050301.vrt"});
    desktop.click({.type = "menu item", .text = "Data"});
    desktop.waitFor({.type = "item", .text = "2008-08-11-00:00:00"});
    screenshot("trends-data");
    desktop.press("Escape");
    desktop.waitUntilGone({.window = "Trend Data"});
    desktop.rightClick({.type = "item", .text = "*489F81001A2B00050301.vrt"});
    desktop.click({.type = "menu item", .text = "Properties"});
    desktop.waitFor({.name = "RecordType", .text = "*trend*"});
    screenshot("trends-properties");
    desktop.press("Escape");
    desktop.waitUntilGone({.window = "Trend File Properties"});
    desktop.rightClick({.type = "item", .text = "*489F81001A2B00050301.vrt"});
    desktop.click({.type = "menu item", .text = "Segments"});
    desktop.waitFor({.name = "Name", .text = "Feeder1:Ia_mag"});
    screenshot("trends-segments");
    desktop.press("Escape");
    desktop.waitUntilGone({.window = "Trend File Segments"});
    desktop.rightClick({.type = "item", .text = "*48A0D2800000FFFF0302.vre"});
    desktop.click({.type = "menu item", .text = "Data"});
    desktop.waitFor({.name = "events", .text = "*Trend storage 90% full*", .window = "Event File Contents"});
    screenshot("trends-event-data");
    desktop.press("Escape");
    desktop.click({.text = "OK", .window = "Trend Information"});
    desktop.waitUntilGone({.window = "Trend Information"});

    desktop.click({.name = "delete"});
    desktop.waitFor({.window = "Deleting Trend and/or Event Files"});
    screenshot("trends-delete");
    desktop.click({.name = "deleteLocal"});
    desktop.click({.name = "proceed"});
    desktop.waitUntilGone({.type = "item", .text = "IaMag"});
    EXPECT_TRUE(fetchedTrends().isEmpty());

    desktop.click({.name = "close"});
    desktop.waitUntilGone({.name = "getAndDelete"});
    // The managers share some command numbers: the continuous-recording manager opens after this one all the same.
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.doubleClick({.type = "item", .text = "Continuous Recording"});
    desktop.waitFor({.type = "item", .text = "Records from North Yard"});
    desktop.click({.name = "close"});
    desktop.waitUntilGone({.type = "item", .text = "Records from North Yard"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST_F(TrendRoad, TheEventsAreCopiedAndPrintedAndGraphShowsTodayInTheViewer)
{
    desktop.start(console);
    openTrends();
    desktop.waitFor({.name = "events", .text = "2008-08-12 09:15:02.250 -- Trend Ia_mag above 1.2 A*"});
    desktop.chooseMenu({"Edit", "Copy"});
    EXPECT_EQ(runProgram("clipboard_text").output, "2008-08-12 09:15:02.250 -- Trend Ia_mag above 1.2 A\r\n"
                                                   "2008-08-12 09:16:02.500 -- Trend Ia_mag back below 1.2 A\r\n"
                                                   "2008-08-12 14:00:00.000 -- Trend storage 90% full\r\n");
    desktop.click({.name = "printEvents"});
    desktop.waitUntil("a printout", [] { return !sandbox().printouts().isEmpty(); });
    const QString printed = pdfText(sandbox().printouts().front());
    EXPECT_TRUE(printed.contains("Events for North Yard, from 2008-Aug-11 00:00:00 to ")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Trend storage 90% full"));

    desktop.click({.type = "menu", .text = "Trends"});
    desktop.waitFor({.type = "menu item", .text = "Print Preview"});
    screenshot("trends-menu");
    desktop.click({.type = "menu item", .text = "Print Preview"});
    desktop.waitFor({.window = "Print Preview: Trend Events"});
    screenshot("trends-preview");
    desktop.press("Escape");
    desktop.waitUntilGone({.window = "Print Preview: Trend Events"});
    desktop.rightClick({.type = "item", .text = "IaMag"});
    desktop.waitFor({.type = "menu item", .text = "Export"});
    screenshot("trends-tree-menu");
    desktop.press("Escape");

    // Today's file of a current channel is made on the recorder for the graph.
    const TrendFileId today{aug11 + 3 * day, 0x1A2B, 5, 3, 0x80 | 4};
    recorder.setTodayFile(0, today, trendContents(today, "Feeder1:Ia_mag"));
    // A range from the day before the first file.
    desktop.fill({.name = "from"}, "2008-08-10");
    desktop.waitFor({.name = "from", .text = "2008-08-10"});
    desktop.click({.name = "todaysTrends"});
    desktop.click({.type = "item", .text = "IaMag"});
    desktop.click({.name = "graph"});
    desktop.waitUntil("the viewer", [&] { return desktop.shows({.type = "tab", .program = "Sarvex"}); });
    screenshot("trends-graph");
    EXPECT_TRUE(fetchedTrends().contains("48A375801A2B00050384.vrt")) << fetchedTrends().join(' ').toStdString();
    EXPECT_TRUE(desktop.shows({.type = "item", .text = "Trends", .program = "Sarvex"}));
    // The record starts with the range on the 10th; the graph gives the day of its first sample.
    expandInViewer(desktop, {"Trends", "Trend Channels", "Analog (Magnitude)"});
    dragOntoGraph(desktop, "*Ia*");
    desktop.waitFor({.type = "YLabel", .text = "2008/Aug/11 00:00:00*", .program = "Sarvex"});
    screenshot("trends-graph-trace");
    desktop.click({.name = "close"});
    desktop.waitUntilGone({.name = "getAndDelete"});
}

} // namespace
} // namespace zek::test
