// The console as a new user works it: the real programs, with mouse and keyboard.
#include "e2e/console_steps.h"
#include "platform/core/automation/automation_wire.h"
#include "platform/core/date_time.h"
#include "platform/core/registry/registry.h"
#include "platform/core/wait.h"
#include "record_file/quorra.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocalSocket>

#include <optional>

#include <csignal>
#include <sys/socket.h>

namespace zek::test {
namespace {

struct ConsoleRoad : testing::Test {
    /// A recorder whose only record, and so the model of a triggered one, is the sample fault.
    static RecorderOptions withSampleFault()
    {
        runProgram("make_records", {sandbox().path("samples")});
        sandbox().write("recorder/fault.vrr", contentsOf(sandbox().path("samples/fault.vrr")));
        return {.recordsFolder = sandbox().path("recorder")};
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
    // The guide can be read while the About box waits for it.
    desktop.waitForEnabled({.name = "manualWindow", .text = "User Manual - User guide"});
    desktop.click({.text = "Contents"});
    desktop.activate({.name = "manualWindow"});
    desktop.press("ctrl+w");
    desktop.click({.text = "OK"});

    desktop.chooseMenu({"File", "Exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST_F(ConsoleRoad, ATriggeredFaultIsFetchedAndShownInTheViewer)
{
    SimRecorder recorder(withSampleFault());
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    connectAndOpenRecords();

    desktop.click({.name = "triggerFault"});
    desktop.waitFor({.name = "recordCount", .text = "2"});
    // The recorder lists the events of the record that it has made, at the record's time.
    const QString made = recorder.records().front();
    const QString time = formatTime(localTime(made.left(8).toUInt(nullptr, 16)), "%Y-%m-%d %H:%M:%S");
    desktop.waitFor({.name = "events", .text = "*" + time + " .* -- Line 12:Ia High magnitude, above 3.0 A*"});
    desktop.click({.name = "get"});
    desktop.waitForEnabled({.name = "saveAs"});
    ASSERT_EQ(filesInHome("*.vrr").size(), 1);
    const QFileInfo fetched(filesInHome("*.vrr").front());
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

    exitWithViewer(desktop, program);
    EXPECT_EQ(recorder.records().size(), 2);
}

TEST_F(ConsoleRoad, AnExitEndsTheConsoleWhateverTheViewerAnswersAndWhenItDoesNotAnswerAtAll)
{
    SimRecorder recorder(withSampleFault());
    const auto graphTheRecord = [&](QProcess*& program) {
        program = &desktop.start(console);
        connectRecorder(desktop);
        const QFileInfo fetched = fetchTheRecord(desktop);
        ASSERT_FALSE(fetched.fileName().isEmpty());
        desktop.click({.type = "item", .text = fetched.completeBaseName()});
        desktop.waitForEnabled({.name = "graph"});
        graph(fetched.fileName());
    };
    QProcess* program = nullptr;
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.chooseMenu({"File", "Exit"});
    graphTheRecord(program);

    // The console ends while the viewer asks its question; No keeps the viewer with its record.
    desktop.click({.type = "tab", .text = "Main Menu", .program = console});
    desktop.click({.name = "exit"});
    desktop.waitFor({.text = "Do you want to close the Sarvex?"});
    EXPECT_EQ(desktop.waitForExit(*program), 0);
    desktop.click({.text = "No"});
    desktop.waitUntilGone({.text = "Do you want to close the Sarvex?"});
    EXPECT_TRUE(desktop.shows({.type = "tab", .text = "Analog1", .program = viewer}));

    // A viewer that has stopped keeps the console no longer than the silence that a script is allowed.
    graphTheRecord(program);
    QLocalSocket served;
    served.connectToServer(automation::wire::socketPath("Sarvex.Document"));
    ASSERT_TRUE(served.waitForConnected());
    ucred peer{};
    socklen_t size = sizeof peer;
    ASSERT_EQ(::getsockopt(int(served.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size), 0);
    served.disconnectFromServer();
    // The desktop would wait for the stopped viewer to show its controls: the pointer is put on Exit beforehand.
    desktop.click({.type = "tab", .text = "Main Menu", .program = console});
    desktop.pointAt({.name = "exit"});
    ASSERT_EQ(::kill(peer.pid, SIGSTOP), 0);
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0);
    QElapsedTimer waited;
    waited.start();
    const int status = desktop.waitForExit(*program);
    ::kill(peer.pid, SIGCONT);
    EXPECT_EQ(status, 0);
    EXPECT_LT(waited.elapsed(), scaled(automation::wire::longestSilence + 10s).count());
    desktop.waitFor({.text = "Do you want to close the Sarvex?"});
    desktop.click({.text = "Yes"});
    desktop.waitUntilGone({.type = "window"});
}

TEST_F(ConsoleRoad, ARecorderThatGoesAwayIsNoticedAndTheLinkIsMadeAgainOnYes)
{
    // As long as a connect waits for Skiffer's word; the loss is seen at once.
    constexpr qint64 linkTimeoutMs = 10'000;
    std::optional<SimRecorder> recorder(std::in_place, withSampleFault());
    desktop.start(console);
    addRecorder(desktop, recorder->address(), "VORAN R3 - 18 Channels");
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

TEST_F(ConsoleRoad, ARecorderThatStopsAnsweringIsALostLinkForTheWholeConsole)
{
    constexpr int timeScale = 4;
    // The link's time-out of 20 s, and a little for the boxes, on the test's clock.
    constexpr qint64 noticedWithinMs = 20'000 / timeScale + 4'000;
    sandbox().speedUpClock(timeScale);
    SimRecorder recorder(withSampleFault());
    const QString record = recorder.records().front();
    const QByteArray original = contentsOf(recorder.localPath("/records/" + record));
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    connectAndOpenRecords();
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.doubleClick({.type = "item", .text = "Metering"});
    // The meters' frame is in front before it has opened, and a click on another tab while it opens is undone.
    const auto inFront = [&](const QString& tab) {
        desktop.waitUntil(tab + " in front", [&] { return desktop.waitFor({.type = "tab", .text = tab}).checked; });
    };
    desktop.waitFor({.type = "tab", .inside = "meterTabs"});
    inFront("Metering");
    // Its tabs show before it has read the recorder's meters, and on a busy machine a click before then is undone:
    // clicked again, as a user would.
    QElapsedTimer sinceClick;
    desktop.waitUntil("Records in front", [&] {
        if (desktop.waitFor({.type = "tab", .text = "Records"}).checked)
            return true;
        if (!sinceClick.isValid() || sinceClick.hasExpired(2000)) {
            desktop.click({.type = "tab", .text = "Records"});
            sinceClick.start();
        }
        return false;
    });

    recorder.planDownloadFault(record, DownloadFault::Hang, 1000);
    desktop.chooseMenu({"Recording", "Select Remote"});
    QElapsedTimer noticed;
    noticed.start();
    desktop.click({.name = "getAndDelete"});
    desktop.waitFor({.name = "failures", .text = "*: The IED stopped answering"});
    EXPECT_LT(noticed.elapsed(), noticedWithinMs);
    desktop.click({.text = "OK"});
    desktop.waitFor({.text = "The Connection to the IED was lost, do you wish to reconnect?"});
    EXPECT_TRUE(desktop.findAll({.text = "*Operation cancelled*"}).empty());
    EXPECT_TRUE(desktop.findAll({.name = "recordCount"}).empty());
    EXPECT_EQ(desktop.waitFor({.name = "connectionStatus"}).text, "Not Connected");
    EXPECT_TRUE(filesInHome("*").filter(QRegularExpression("\\.vrr$|/\\.")).isEmpty());

    recorder.resume();
    EXPECT_THAT(recorder.records(), testing::ElementsAre(record));
    EXPECT_EQ(contentsOf(recorder.localPath("/records/" + record)), original);
    desktop.click({.text = "Yes"});
    desktop.waitForEnabled({.text = "Disconnect"});
    desktop.doubleClick({.type = "item", .text = "Records"});
    desktop.waitFor({.name = "recordCount", .text = "1"});
}

TEST_F(ConsoleRoad, ConnectingToARecorderThatDoesNotAnswerSaysSo)
{
    sandbox().speedUpClock(4);
    SimRecorder recorder;
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    recorder.hang();
    desktop.click({.name = "connect"});
    EXPECT_TRUE(desktop.waitFor({.name = "exit"}).enabled);
    // A second Connect, by mouse and by key, while the first waits for the recorder, starts nothing of its own.
    const Control connect = desktop.waitFor({.name = "connect"});
    EXPECT_FALSE(connect.enabled);
    desktop.clickAt(connect.area.center());
    desktop.press("alt+c");
    // The pane tells of the link, not of the wait for the recorder's word.
    EXPECT_NE(desktop.waitFor({.name = "connectionStatus"}).text, "Getting IED Identification");
    desktop.waitFor({.text = "Could not connect to IED North Yard*did not answer*"});
    desktop.click({.text = "OK"});
    desktop.waitFor({.name = "connectionStatus", .text = "Not Connected"});
    zek::pause(1s);
    EXPECT_TRUE(desktop.findAll({.text = "Could not connect*"}).empty());
    EXPECT_EQ(desktop.waitFor({.name = "connectionStatus"}).text, "Not Connected");
    EXPECT_TRUE(desktop.waitFor({.name = "connect"}).enabled);
    recorder.resume();
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
}

TEST_F(ConsoleRoad, TriggerFaultOnADeadLinkSaysSoAndTheLinkIsGivenUp)
{
    SimRecorder recorder(withSampleFault());
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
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

TEST_F(ConsoleRoad, AContinuousPeriodIsFetchedAndTheRecorderErased)
{
    runProgram("make_records", {sandbox().path("samples")});
    sandbox().write("recorder/continuous.vrr", contentsOf(sandbox().path("samples/continuous.vrr")));
    SimRecorder recorder({.recordsFolder = sandbox().path("recorder")});
    const auto now = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    // Ten minutes a request make one file.
    recorder.setContinuous(3, 600, now - 7200, now);
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
    desktop.doubleClick({.type = "item", .text = "Continuous Recording"});
    desktop.waitFor({.name = "status", .text = "ACTIVE"});
    desktop.waitFor({.name = "lengthRange", .text = "1-10"});

    desktop.click({.name = "get"});
    const auto arrived = [] { return filesInHome("*.vrc"); };
    desktop.waitUntil("the recording to arrive", [&] { return arrived().size() == 1; });
    const QFileInfo stored(arrived().front());
    EXPECT_TRUE(stored.fileName().endsWith(".L010.vrc"));
    EXPECT_TRUE(stored.path().endsWith("/North Yard/Records"));
    desktop.click({.type = "item", .text = stored.completeBaseName()});
    desktop.waitFor({.name = "recordName", .text = stored.fileName()});
    desktop.press("F2");
    desktop.type("storm");
    desktop.press("Return");
    desktop.waitFor({.name = "recordName", .text = "storm.vrc"});
    EXPECT_TRUE(QFile::exists(stored.path() + "/storm.vrc"));
    desktop.waitForEnabled({.name = "get"});

    desktop.click({.name = "erase"});
    desktop.waitFor({.text = "All accumulated continuous disturbance data will be erased. Proceed?"});
    desktop.click({.text = "Yes"});
    desktop.waitUntil("the erased period to show", [&] { return !desktop.waitFor({.name = "get"}).enabled; });
    EXPECT_EQ(recorder.requestData("CDRDEDAT").size(), 1);

    closePageAndExit(desktop, program, "erase");
}

TEST_F(ConsoleRoad, APolledRecordIsPrintedWithNobodyThere)
{
    RegistryKey::user("SOFTWARE\\ZEK\\VORAN Bridgedeck").setNumber("AutopollSeconds", 10);
    SimRecorder recorder(withSampleFault());
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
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
    EXPECT_EQ(filesInHome("*.vrr").size(), 2);
}

TEST_F(ConsoleRoad, TheEventListIsFetchedRefreshedCopiedPrintedAndErased)
{
    QStringList events;
    for (int number = 1; number <= 100; ++number)
        events
            << QString("%1 2008 Aug 14 17:%2:33 Digital input %1 high").arg(number).arg(number % 60, 2, 10, QChar('0'));
    SimRecorder recorder;
    recorder.setEvents(events, false);
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});

    desktop.chooseMenu({"View", "Events"});
    desktop.waitFor({.name = "heading", .text = "Events of Recorder 1"});
    EXPECT_EQ(desktop.texts({.type = "item", .inside = "events"}), events);
    QDirIterator file(QDir::homePath(), {"TempEvent"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(file.hasNext());
    EXPECT_TRUE(file.next().endsWith("/North Yard/Records/TempEvent"));
    EXPECT_TRUE(contentsOf(file.filePath()).endsWith(events.back().toLatin1()));

    recorder.setEvents(events << "Breaker 52-1 opened");
    desktop.click({.name = "refresh"});
    desktop.waitFor({.type = "item", .text = "Breaker 52-1 opened"});
    screenshot("event-list");

    desktop.chooseMenu({"Edit", "Copy"});
    EXPECT_EQ(runProgram("clipboard_text").output, events.join("\r\n"));

    desktop.chooseMenu({"File", "Print Events..."});
    desktop.waitUntil("a printout", [] { return !sandbox().printouts().isEmpty(); });
    const QString printed = pdfText(sandbox().printouts().front());
    EXPECT_TRUE(printed.contains("Event List for North Yard, time "));
    EXPECT_TRUE(printed.contains("Page 2"));
    EXPECT_TRUE(printed.contains("Breaker 52-1 opened"));

    desktop.chooseMenu({"Edit", "Erase All"});
    desktop.click({.text = "No"});
    desktop.chooseMenu({"Edit", "Erase All"});
    desktop.waitFor({.text = "Are you sure you want to erase ALL events?"});
    desktop.click({.text = "Yes"});
    desktop.waitUntil("the erasure", [&] { return recorder.events().isEmpty(); });
    // It says what became of the events, and where the list shown is kept.
    desktop.waitFor({.text = "The events were erased from the IED.*The list shown is kept in*Erased events *.txt"});
    desktop.click({.text = "OK"});
    // The list was fetched before the erasure and stays shown as what was erased; a refresh shows what is left.
    EXPECT_EQ(desktop.texts({.type = "item", .inside = "events"}), events);
    desktop.chooseMenu({"View", "Refresh"});
    desktop.waitUntilGone({.type = "item", .inside = "events"});
    for (const auto& [menu, item] :
         {std::pair("Edit", "Copy"), std::pair("Edit", "Erase All"), std::pair("File", "Print Events...")}) {
        desktop.click({.type = "menu", .text = menu});
        EXPECT_FALSE(desktop.waitFor({.type = "menu item", .text = item}).enabled) << item;
        desktop.press("Escape");
    }

    desktop.click({.name = "close"});
    desktop.waitUntilGone({.type = "tab", .text = "Events"});
}

TEST_F(ConsoleRoad, MeteringShowsLiveValues)
{
    SimRecorder recorder;
    auto [meters, groups] = demoMeters();
    for (SimMeter& meter : meters)
        meter.moving = false;
    recorder.setMeters(meters, groups);
    recorder.setPmuNames({"BusA"});
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});

    desktop.doubleClick({.type = "item", .text = "Metering"});
    desktop.waitFor({.type = "item", .text = "12.500", .inside = "Power"});
    EXPECT_EQ(desktop.texts({.type = "tab", .inside = "meterTabs"}),
              QStringList({"Line1", "Breakers", "Power", "pmu"}));
    recorder.setMeterValue(7, 14.75);
    desktop.waitFor({.type = "item", .text = "14.750", .inside = "Power"});
    desktop.waitUntil("the busy mark", [&] {
        return QStringList({"Metering .", "Metering o", "Metering O"})
            .contains(desktop.texts({.name = "title"}).value(0));
    });
    screenshot("meters-generic");

    desktop.click({.type = "tab", .text = "Line1"});
    desktop.waitFor({.type = "item", .text = "138.00", .inside = "Line1"});
    desktop.waitFor({.type = "item", .text = "Line1:VaMag:", .inside = "Line1"});
    desktop.choose({.name = "showAs"}, "Secondary");
    desktop.waitFor({.type = "item", .text = "69.00", .inside = "Line1"});
    screenshot("meters-analog");

    desktop.click({.type = "tab", .text = "Breakers"});
    desktop.waitFor({.type = "item", .text = "Closed", .inside = "Breakers"});
    desktop.click({.name = "freeze"});
    desktop.waitFor({.name = "freeze", .text = "Thaw"});
    screenshot("meters-digital");
    desktop.click({.name = "freeze"});
    desktop.waitFor({.name = "freeze", .text = "Freeze"});

    desktop.click({.type = "tab", .text = "pmu"});
    desktop.waitFor({.type = "item", .text = "BusA:Mag", .inside = "pmu"});
    screenshot("meters-pmu");
    desktop.click({.name = "close"});
    desktop.waitUntilGone({.type = "tab", .text = "Power"});

    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST_F(ConsoleRoad, AManagerWhoseOpeningWaitsOnASilentRecorderIsCancelledAndTheNextOneOpens)
{
    SimRecorder recorder;
    recorder.setEvents({"Recorder started"});
    desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});

    recorder.planFault("SYSTLGIN", ReplyFault::Hang);
    desktop.chooseMenu({"View", "Events"});
    desktop.waitFor({.text = "*Waiting for the IED to answer, 3 s"});
    desktop.click({.text = "Cancel"});
    desktop.waitUntilGone({.type = "tab", .text = "Events"});
    EXPECT_EQ(desktop.waitFor({.name = "connectionStatus"}).text, "Connected");
    EXPECT_FALSE(desktop.shows({.text = "*Connection to the IED was lost*"}));
    EXPECT_FALSE(desktop.shows({.text = "*not communicating*"}));

    recorder.resume();
    desktop.chooseMenu({"View", "Events"});
    desktop.waitFor({.name = "heading", .text = "Events of Recorder 1"});
    EXPECT_EQ(desktop.texts({.type = "item", .inside = "events"}), QStringList{"Recorder started"});
}

} // namespace
} // namespace zek::test
