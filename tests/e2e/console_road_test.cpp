// The console as a new user works it: the real programs, with mouse and keyboard.
#include "platform/core/date_time.h"
#include "platform/core/registry/registry.h"
#include "record_file/quorra.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <optional>

namespace zek::test {
namespace {

const QString console = "Bridgedeck";
const QString viewer = "Sarvex";

/// The record files that have arrived anywhere in the user's home.
QStringList fetchedFiles()
{
    QStringList paths;
    for (QDirIterator file(QDir::homePath(), {"*.vrr"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        paths.append(file.next());
    return paths;
}

struct ConsoleRoad : testing::Test {
    /// A recorder whose only record, and so the model of a triggered one, is the sample fault.
    static RecorderOptions withSampleFault()
    {
        runProgram("make_records", {sandbox().path("samples")});
        sandbox().write("recorder/fault.vrr", contentsOf(sandbox().path("samples/fault.vrr")));
        return {.recordsFolder = sandbox().path("recorder")};
    }

    void addDevice(const QString& address)
    {
        desktop.click({.name = "add"});
        desktop.click({.text = "Network Link"});
        desktop.fill({.name = "ipAddress"}, address);
        desktop.click({.name = "getInformation"});
        desktop.waitFor({.name = "serialNumber", .text = "VORAN-SIM-*"});
        desktop.fill({.name = "name"}, "North Yard");
        desktop.choose({.name = "model"}, "VORAN R3 - 18 Channels");
        desktop.click({.name = "ok"});
        desktop.waitFor({.name = "deviceStatus", .text = "Current IED:  North Yard"});
    }

    void connectAndOpenRecords()
    {
        desktop.click({.name = "connect"});
        desktop.waitForEnabled({.text = "Disconnect"});
        desktop.doubleClick({.type = "item", .text = "Records"});
        desktop.waitFor({.name = "recordCount", .text = "1"});
    }

    /// Presses Tab once for each of these controls, and each must get the focus in its turn.
    void tabThrough(const QStringList& names)
    {
        for (const QString& name : names) {
            desktop.press("Tab");
            desktop.waitUntil(name + " to get the focus", [&] { return desktop.waitFor({.name = name}).focused; });
        }
    }

    /// Presses Graph, and waits until the viewer is in front with that record's graphs.
    void graph(const QString& fileName)
    {
        desktop.click({.name = "graph", .program = console});
        desktop.waitUntil("the viewer to show " + fileName, [&] {
            const auto tabs = desktop.findAll({.type = "tab", .text = "Analog1", .program = viewer});
            return !tabs.empty() && desktop.takesInput(tabs.front()) &&
                   desktop.shows({.type = "item", .text = fileName, .program = viewer});
        });
    }

    Desktop desktop;
};

TEST_F(ConsoleRoad, AFirstStartAsksForADeviceAndEndsCleanly)
{
    QProcess& program = desktop.start(console);
    desktop.waitFor({.text = "No IED Selected"});
    desktop.doubleClick({.type = "item", .text = "Records"});
    desktop.waitFor({.text = "You must select an IED first"});
    desktop.click({.text = "Woops"});

    desktop.chooseMenu({"Help", "About Bridgedeck..."});
    desktop.click({.name = "link"});
    desktop.waitUntil("the user guide", [] { return sandbox().opened().value(0).endsWith("/user-guide.md"); });
    desktop.click({.text = "OK"});

    desktop.chooseMenu({"File", "Exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST_F(ConsoleRoad, ATriggeredFaultIsFetchedAndShownInTheViewer)
{
    SimRecorder recorder(withSampleFault());
    QProcess& program = desktop.start(console);
    addDevice(recorder.address());
    connectAndOpenRecords();

    desktop.click({.name = "triggerFault"});
    desktop.waitFor({.name = "recordCount", .text = "2"});
    // The recorder lists the events of the record that it has made, at the record's time.
    const QString made = recorder.records().front();
    const QString time = formatTime(localTime(made.left(8).toUInt(nullptr, 16)), "%Y-%m-%d %H:%M:%S");
    desktop.waitFor({.name = "events", .text = "*" + time + " .* -- Line 12:Ia High magnitude, above 3.0 A*"});
    desktop.click({.name = "get"});
    desktop.waitForEnabled({.name = "saveAs"});
    ASSERT_EQ(fetchedFiles().size(), 1);
    const QFileInfo fetched(fetchedFiles().front());
    EXPECT_TRUE(fetched.path().endsWith("/North Yard/Records"));
    EXPECT_EQ(contentsOf(fetched.filePath()), contentsOf(recorder.localPath("/records/" + recorder.records().front())));
    // The record's own trigger event lies at the time of the record that the recorder made.
    const auto events = orsel::cQuorra("test", fetched.filePath()).GetEvents();
    ASSERT_TRUE(events && !events->empty());
    EXPECT_EQ(events->front().Secs, made.left(8).toUInt(nullptr, 16));
    EXPECT_EQ(events->front().microseconds / 1000, made.right(4).toUInt(nullptr, 16) >> 6);

    desktop.click({.type = "item", .text = fetched.completeBaseName()});
    desktop.waitForEnabled({.name = "graph"});
    tabThrough({"graph", "saveAs", "export", "rename", "delete", "fetchSummaries", "fetchEvents", "autopoll", "events",
                "triggerFault", "triggerSwing", "triggerBoth", "close"});

    graph(fetched.fileName());
    // The record is open now; the viewer must come forward all the same.
    graph(fetched.fileName());

    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    desktop.waitFor({.text = "Do you want to close the Sarvex?"});
    desktop.click({.text = "Yes"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
    desktop.waitUntilGone({.type = "window"});
    EXPECT_EQ(recorder.records().size(), 2);
}

TEST_F(ConsoleRoad, ARecorderThatGoesAwayIsNoticedAndTheLinkIsMadeAgainOnYes)
{
    // As long as a connect waits for Skiffer's word; the loss is seen at once.
    constexpr qint64 linkTimeoutMs = 10'000;
    std::optional<SimRecorder> recorder(std::in_place, withSampleFault());
    desktop.start(console);
    addDevice(recorder->address());
    connectAndOpenRecords();
    for (const bool inOrder : {true, false}) {
        QElapsedTimer lost;
        lost.start();
        if (inOrder)
            recorder.reset();
        else
            recorder->resetConnections();
        desktop.waitFor({.text = "The Connection to the IED was lost, do you wish to reconnect?"});
        EXPECT_LT(lost.elapsed(), linkTimeoutMs) << inOrder;
        desktop.waitFor({.name = "connectionStatus", .text = "Not Connected"});
        EXPECT_TRUE(desktop.findAll({.name = "recordCount"}).empty());

        if (!recorder)
            recorder.emplace(withSampleFault());
        desktop.click({.text = "Yes"});
        desktop.waitForEnabled({.text = "Disconnect"});
        desktop.doubleClick({.type = "item", .text = "Records"});
        desktop.waitFor({.name = "recordCount", .text = "1"});
    }
    // Only one question for each loss.
    EXPECT_TRUE(desktop.findAll({.text = "The Connection to the IED was lost, do you wish to reconnect?"}).empty());
}

TEST_F(ConsoleRoad, TriggerFaultOnADeadLinkSaysSoAndTheLinkIsGivenUp)
{
    SimRecorder recorder(withSampleFault());
    desktop.start(console);
    addDevice(recorder.address());
    connectAndOpenRecords();
    recorder.planFault("RCRDSTRT", ReplyFault::Reset);
    desktop.click({.name = "triggerFault"});
    desktop.waitFor({.text = "Unable to create the Fault recording on the IED.*"});
    desktop.click({.text = "OK"});
    desktop.waitFor({.text = "The Connection to the IED was lost, do you wish to reconnect?"});
    desktop.click({.text = "No"});
    desktop.waitFor({.name = "connectionStatus", .text = "Not Connected"});
    EXPECT_EQ(recorder.records().size(), 1);
}

TEST_F(ConsoleRoad, APolledRecordIsPrintedWithNobodyThere)
{
    RegistryKey::user("SOFTWARE\\ZEK\\VORAN Bridgedeck").setNumber("AutopollSeconds", 10);
    SimRecorder recorder(withSampleFault());
    desktop.start(console);
    addDevice(recorder.address());
    connectAndOpenRecords();
    // Polling finds nothing to fetch before both boxes are checked.
    desktop.chooseMenu({"Recording", "Select Remote"});
    desktop.click({.name = "get"});
    desktop.waitForEnabled({.name = "saveAs"});
    desktop.click({.name = "autopoll"});
    desktop.click({.name = "autoprint"});

    recorder.trigger();
    desktop.waitUntil("a printout", [] {
        return !sandbox().printouts().isEmpty() && pdfText(sandbox().printouts().front()).contains("Line 12:Ia");
    });
    EXPECT_EQ(fetchedFiles().size(), 2);
}

} // namespace
} // namespace zek::test
