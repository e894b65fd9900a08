#include "comm_server/command_port.h"
#include "console/commands.h"
#include "console/console_fixture.h"
#include "console/devices/select_ied_child.h"
#include "console/links/dial_up_routing.h"
#include "console/main_menu/main_menu_frame.h"
#include "console_framework/core/registry_names.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/frames/device_view.h"
#include "device_comms/services/ied_time.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/core/wait.h"
#include "platform/net/routes.h"
#include "support/running_skiffer.h"
#include "support/waiting_user.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace zek::bridgedeck {
namespace {

using namespace keelson;
using test::ReplyFault;
using test::SimRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

std::uint32_t address(const char* text)
{
    return net::parseAddress(text).value();
}

QByteArray routeRequest(char mode, const QByteArray& target)
{
    return QByteArray(1, mode) + '\0' + target.leftJustified(16, '\0');
}

void defineGroup(const QString& master)
{
    defineDevice("Group", [&](cIEDDef& group) {
        group.generation = CooperativeGroup;
        group.linkType = ConnectThroughLink;
        group.connectThrough = master;
        group.ipAddress = 0;
    });
    cIEDDef::SetActiveIED("Group");
}

TEST_F(Console, ConnectingOffersTheManagersAndDisconnectingClosesThoseOfTheRecorder)
{
    const SimRecorder recorder;
    defineDevice("North");
    start();
    openManager("Events");
    EXPECT_FALSE(frameOf(PlugIn::EventList));

    toggleLink();
    EXPECT_EQ(textOf(window(), "connect"), "Dis&connect");
    EXPECT_EQ(connectionStatus(), "Connected");
    EXPECT_FALSE(isEnabled(window(), "edit"));
    EXPECT_FALSE(window().router().state(Command::DataLocation).enabled);
    EXPECT_EQ(document().GetCommVersion(), 204);
    EXPECT_EQ(document().GetSystemFreq(), 60);
    for (const QString& manager : offeredManagers())
        openManager(manager);
    EXPECT_EQ(window().worksheets().size(), 8);
    frameOf(PlugIn::TrendMgr)->busy = true;

    toggleLink();
    EXPECT_EQ(connectionStatus(), "Not Connected");
    EXPECT_THAT(window().worksheets(),
                ElementsAre(cSystemDoc::mMainMenuFrame, frameOf(PlugIn::TrendMgr), frameOf(PlugIn::ConfigMgr)));
    EXPECT_THAT(offeredManagers(), ElementsAre("Records", "Trends", "Continuous Recording", "Configuration"));
    EXPECT_FALSE(document().GetIED_Identification());
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(Console, AnOlderRecorderHasNoContinuousRecording)
{
    const SimRecorder recorder({.commVersion = 9});
    defineDevice("North");
    start();
    toggleLink();
    EXPECT_THAT(offeredManagers(),
                ElementsAre("Records", "Trends", "Events", "Metering", "Utilities", "Configuration"));
}

TEST_F(Console, ARecorderThatCannotBeUsedIsDisconnected)
{
    const struct {
        const char* device;
        test::RecorderOptions recorder;
        const char* ending;
    } cases[] = {
        {"North", {.commVersion = 205}, "(CommVersion 205, Supported 204). "},
        {"Group", {.commVersion = 201}, "This VORAN does not support Cooperative Mode."},
        {"North", {.arguments = {"--status-flags", "1"}}, "Please refer to the User Manual for instructions."},
    };
    defineDevice("North");
    defineGroup("North");
    start();
    for (const auto& each : cases) {
        SimRecorder recorder(each.recorder);
        choose(window(), "devices", each.device);
        toggleLink();
        const QStringList messages = takeMessages();
        EXPECT_TRUE(messages.size() == 1 && messages[0].endsWith(each.ending)) << messages.join('|').toStdString();
        EXPECT_FALSE(document().IsConnected());
        EXPECT_EQ(textOf(window(), "connect"), "&Connect");
        EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
    }

    RegistryKey::user(registry_names::settingsKey).setNumber("CommVersionLimit", 300);
    const SimRecorder recorder({.commVersion = 205});
    start();
    toggleLink();
    EXPECT_EQ(connectionStatus(), "Connected");
}

TEST_F(Console, ALostLinkIsMadeAgainWhenTheUserSaysYes)
{
    SimRecorder recorder;
    defineDevice("North");
    start();
    toggleLink();
    // The recorder ends its connections in order, by a reset, and in order again.
    for (const auto& [again, inOrder] : {std::pair(true, true), std::pair(true, false), std::pair(false, true)}) {
        openManager("Records");
        sandbox().prompts.answers = {again ? prompts::Answer::Yes : prompts::Answer::No};
        sandbox().prompts.onMessage = [&](const prompts::Message&) {
            EXPECT_EQ(connectionStatus(), "Not Connected");
            EXPECT_FALSE(frameOf(PlugIn::RecordMgr));
        };
        if (inOrder)
            recorder.closeConnections();
        else
            recorder.resetConnections();
        ASSERT_TRUE(runUntil([] { return sandbox().prompts.answers.empty(); }));
        EXPECT_EQ(document().ReadIED_Identification() != nullptr, again);
        EXPECT_THAT(takeMessages(), ElementsAre("The Connection to the IED was lost, do you wish to reconnect?"));
    }
}

TEST_F(Console, AReconnectAfterItsServerHasEndedStartsItsOwnAgainAndSaysSo)
{
    SimRecorder recorder;
    defineDevice("North");
    start();
    toggleLink();
    ASSERT_TRUE(document().ReadIED_Identification());
    openManager("Records");
    sandbox().prompts.answers = {prompts::Answer::Yes};
    ASSERT_EQ(skiffer::cCommandPort::stopServer(), skiffer::cCommandPort::StopOutcome::Stopped);
    ASSERT_TRUE(runUntil([] { return sandbox().prompts.answers.empty(); }));
    EXPECT_TRUE(runUntil([&] { return connectionStatus() == "Connected"; }));
    EXPECT_TRUE(document().ReadIED_Identification());
    EXPECT_THAT(takeMessages(), ElementsAre("The Connection to the IED was lost, do you wish to reconnect?",
                                            "Skiffer had ended, and a new one was started."));
    EXPECT_TRUE(skiffer::cCommandPort().open());
}

/// A manager's view with one request, which waits as a transfer does, running the event loop, and then tells the user
/// how it ended.
struct RequestView : cDeviceView {
    void request(const std::function<void()>& meanwhile)
    {
        whileBusy([&] {
            meanwhile();
            zek::pause(300ms);
            stillConnected = GetDocument()->IsConnected();
        });
        prompts::warn("Not confirmed", "Save to North");
    }

    bool stillConnected = false;
};

/// Runs the event loop, as a user who waits does.
void runFor(std::chrono::milliseconds time)
{
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() >= time.count(); });
}

TEST_F(Console, WhatFindsTheLinkLostDuringARequestWaitsUntilTheRequestHasToldHowItEnded)
{
    struct Case {
        const char* name;
        bool exit;
        prompts::Answer reconnect;
        std::vector<const char*> told;
    };
    const Case cases[] = {
        {"left alone, No",
         false,
         prompts::Answer::No,
         {"Not confirmed", "The Connection to the IED was lost, do you wish to reconnect?"}},
        {"left alone, Yes",
         false,
         prompts::Answer::Yes,
         {"Not confirmed", "The Connection to the IED was lost, do you wish to reconnect?"}},
        // The user who has asked to exit is not offered the link again, and the exit is carried out.
        {"exit asked", true, prompts::Answer::Yes, {"Not confirmed"}},
    };
    SimRecorder recorder;
    defineDevice("North");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RequestView* view = connectAndOpenUtilitiesOn<RequestView>();
        ASSERT_TRUE(view);
        sandbox().prompts.answers = {each.reconnect};
        view->request([&] {
            postConsoleNotice(ConsoleNotice::LinkLost);
            if (each.exit) {
                EXPECT_FALSE(window().close());
            }
        });
        // The request kept its link to the end.
        EXPECT_TRUE(view->stillConnected);
        if (each.exit) {
            EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
            EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
        } else {
            EXPECT_TRUE(runUntil([] { return sandbox().prompts.answers.empty(); }));
            EXPECT_EQ(document().IsConnected(), each.reconnect == prompts::Answer::Yes);
        }
        EXPECT_THAT(takeMessages(), testing::ElementsAreArray(each.told));
    }
}

/// The console connected to North, with the Utilities frame open on a view whose requests the test runs.
class ConsoleExit : public Console {
protected:
    RequestView* connectWithARequestView()
    {
        defineDevice("North");
        return connectAndOpenUtilitiesOn<RequestView>();
    }
};

// The exit waits for the main menu's own work too, and for any box, and is carried out once neither holds it.
TEST_F(ConsoleExit, GoesOnOnlyOnceNoViewIsBusyAndNoBoxIsUp)
{
    SimRecorder recorder;
    RequestView* view = connectWithARequestView();
    ASSERT_TRUE(view);
    auto& deviceList = static_cast<cMainMenuFrame*>(cSystemDoc::mMainMenuFrame)->deviceList();

    std::optional<cDeviceView::Busy> listBusy;
    view->whileBusy([&] {
        EXPECT_FALSE(window().close());
        // The main menu's close is off while its device list is busy.
        listBusy.emplace(deviceList);
    });
    runFor(300ms);
    EXPECT_TRUE(window().isExitWaiting());
    EXPECT_TRUE(document().IsConnected());

    bool heldUnderTheBox = false;
    inNextDialog([&](QDialog& box) {
        listBusy.reset();
        runFor(300ms);
        heldUnderTheBox = window().isVisible() && document().IsConnected();
        box.accept();
    });
    QDialog box(&window());
    box.exec();
    EXPECT_TRUE(heldUnderTheBox);
    EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
    EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(ConsoleExit, ThatAFrameHeldUpAndAConnectGaveUpLeavesTheLostLinkAskedAgain)
{
    SimRecorder recorder;
    RequestView* view = connectWithARequestView();
    ASSERT_TRUE(view);
    frameOf(PlugIn::UtilityMgr)->busy = true;
    view->whileBusy([&] { EXPECT_FALSE(window().close()); });
    EXPECT_TRUE(runUntil([&] { return !document().IsConnected(); }));
    EXPECT_TRUE(window().isVisible());

    toggleLink();
    ASSERT_TRUE(document().IsConnected());
    sandbox().prompts.answers = {prompts::Answer::No};
    postConsoleNotice(ConsoleNotice::LinkLost);
    EXPECT_TRUE(runUntil([] { return sandbox().prompts.answers.empty(); }));
    EXPECT_THAT(takeMessages(), ElementsAre("The Connection to the IED was lost, do you wish to reconnect?"));
    EXPECT_FALSE(document().IsConnected());
}

/// A manager's view that holds unsaved edits and asks its own save question, with a Cancel, before the console
/// exits.
struct UnsavedView : RequestView {
    bool askToSaveBeforeExit(const std::function<bool()>& linkLive) override
    {
        asked.push_back(linkLive() && GetDocument()->IsConnected());
        return prompts::show({.text = "Save North?", .buttons = prompts::Buttons::YesNoCancel}) !=
               prompts::Answer::Cancel;
    }

    /// Whether the link was live, for each time it was asked; kept past the view, which the exit deletes.
    static inline std::vector<bool> asked;
};

// Before the link goes: a Cancel keeps the console open with its link, any other answer lets the exit go on, and a
// link that a request has found lost is not asked about.
TEST_F(Console, AnExitAsksTheFramesAboutUnsavedEditsWhileTheLinkIsLive)
{
    const struct {
        const char* name;
        std::vector<prompts::Answer> answers;
        bool linkLost;
        std::vector<const char*> told;
    } cases[] = {
        {"Yes", {prompts::Answer::Yes}, false, {"Save North?"}},
        {"Cancel, then No", {prompts::Answer::Cancel, prompts::Answer::No}, false, {"Save North?", "Save North?"}},
        {"lost during a request", {}, true, {"Not confirmed"}},
    };
    SimRecorder recorder;
    defineDevice("North");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto* view = connectAndOpenUtilitiesOn<UnsavedView>();
        ASSERT_TRUE(view);
        UnsavedView::asked.clear();
        sandbox().prompts.answers = {each.answers.begin(), each.answers.end()};
        if (each.linkLost) {
            // The close waits for the request, which finds the link lost meanwhile.
            view->request([&] {
                postConsoleNotice(ConsoleNotice::LinkLost);
                EXPECT_FALSE(window().close());
            });
        } else {
            EXPECT_FALSE(window().close());
        }
        if (each.answers.size() > 1) {
            EXPECT_TRUE(window().isVisible());
            EXPECT_FALSE(window().isExitWaiting());
            runFor(300ms);
            EXPECT_TRUE(document().IsConnected());
            EXPECT_FALSE(window().close());
        }
        EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
        EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
        EXPECT_THAT(UnsavedView::asked, testing::Each(true));
        EXPECT_EQ(UnsavedView::asked.size(), each.answers.size());
        EXPECT_THAT(takeMessages(), testing::ElementsAreArray(each.told));
    }
}

/// A manager's view that holds a typing that its field refused, until the test mends it.
struct RefusingView : RequestView {
    bool holdsRefusedEdit() override
    {
        asked.push_back(GetDocument()->IsConnected());
        return refused;
    }
    bool askToSaveBeforeExit(const std::function<bool()>& /*linkLive*/) override
    {
        ++saveQuestions;
        return true;
    }

    static inline bool refused = true;
    /// Whether the link was there, for each time the view was asked.
    static inline std::vector<bool> asked;
    static inline int saveQuestions = 0;
};

// A refused typing keeps the console and its link, before any save question, so that the view that stays open still
// works on its recorder; once it is mended the exit goes on.
TEST_F(Console, AnExitWaitsWithTheLinkForATypingThatAFieldRefusedUntilItIsMended)
{
    SimRecorder recorder;
    defineDevice("North");
    auto* view = connectAndOpenUtilitiesOn<RefusingView>();
    ASSERT_TRUE(view);
    RefusingView::refused = true;
    RefusingView::asked.clear();
    RefusingView::saveQuestions = 0;

    EXPECT_FALSE(window().close());
    runFor(300ms);
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isExitWaiting());
    EXPECT_TRUE(document().IsConnected());
    EXPECT_EQ(RefusingView::asked, std::vector<bool>{true});
    EXPECT_EQ(RefusingView::saveQuestions, 0);

    RefusingView::refused = false;
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
    EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
    EXPECT_EQ(RefusingView::saveQuestions, 1);
}

TEST_F(Console, ThePaneSaysConnectingUntilTheRecorderAnswersAndNotConnectedOnceTheLinkIsGivenUp)
{
    sandbox().speedUpClock(20);
    SimRecorder recorder;
    defineDevice("North");
    start();
    QStringList panes;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (panes.isEmpty() || panes.back() != connectionStatus())
            panes << connectionStatus();
    });
    watch.start(5);
    QStringList underBoxes;
    sandbox().prompts.onMessage = [&](const prompts::Message&) { underBoxes << connectionStatus(); };

    // A recorder that is silent from the start: Skiffer's link is made, but nothing answers on it.
    recorder.hang();
    toggleLink();
    recorder.resume();
    EXPECT_FALSE(panes.contains("Connected")) << panes.join('|').toStdString();
    EXPECT_TRUE(panes.contains("Connecting...")) << panes.join('|').toStdString();
    EXPECT_EQ(connectionStatus(), "Not Connected");
    EXPECT_THAT(underBoxes, ElementsAre("Not Connected"));
    EXPECT_THAT(takeMessages(), ElementsAre("Could not connect to IED North\n\nThe IED did not answer."));

    // A request that times out on a link that served: the pane says so at once, under any box that follows.
    toggleLink();
    ASSERT_EQ(connectionStatus(), "Connected");
    underBoxes.clear();
    sandbox().prompts.answers = {prompts::Answer::No};
    recorder.planFault("TIMEGTIM", ReplyFault::Hang);
    std::int32_t seconds = 0;
    bool synchronised = false;
    EXPECT_NE(linkwell::cIEDtime("North").GetTime(seconds, synchronised), 0);
    EXPECT_EQ(connectionStatus(), "Not Connected");
    ASSERT_TRUE(runUntil([] { return sandbox().prompts.answers.empty(); }));
    recorder.resume();
    EXPECT_THAT(underBoxes, ElementsAre("Not Connected"));
    EXPECT_EQ(connectionStatus(), "Not Connected");
}

// The identification that a connect asks for last keeps the user waiting on a silent recorder: the window counts it,
// its Cancel ends the connect with the link not taken for lost, and the pane says "Connecting..." meanwhile.
TEST_F(Console, TheIdentificationOfAConnectIsCountedWithACancelWhileThePaneSaysConnecting)
{
    sandbox().speedUpClock(20);
    SimRecorder recorder;
    defineDevice("North");
    start();
    QStringList panesWhileCounted;
    QTimer watch;
    watch.callOnTimeout([&] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && shown->windowTitle() == "Connecting to North")
                panesWhileCounted << connectionStatus();
        }
    });
    watch.start(5);
    const int unansweredBefore = linkwell::cCommBase::UnansweredCount();

    recorder.planFault("CNFGGVER", ReplyFault::Hang);
    test::WaitingUser user("Connecting to North", "Waiting for the IED to answer, 4 s");
    toggleLink();
    user.stop();
    recorder.resume();
    EXPECT_TRUE(user.sawCountTo("Getting IED Identification\n\nWaiting for the IED to answer, 4 s"))
        << user.seen.join('|').toStdString();
    EXPECT_THAT(panesWhileCounted, testing::AllOf(testing::Not(IsEmpty()), testing::Each(QString("Connecting..."))));
    EXPECT_EQ(connectionStatus(), "Not Connected");
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unansweredBefore) << "a cancel is no lost link";
    EXPECT_THAT(takeMessages(), IsEmpty());

    toggleLink();
    EXPECT_EQ(connectionStatus(), "Connected");
}

// The rejoin after a lost link asks for the identification again. While the recorder keeps it waiting, a page's timer
// reads the clock, which goes unanswered too: that read is counted in a window of its own, and the user's Cancel of
// the identification ends the connect without a box, whatever else went unanswered meanwhile.
TEST_F(Console, ARejoinsIdentificationThatTheUserCancelsGivesNoBoxWhateverElseWentUnansweredMeanwhile)
{
    sandbox().speedUpClock(20);
    SimRecorder recorder;
    defineDevice("North");
    start();
    toggleLink();
    ASSERT_EQ(connectionStatus(), "Connected");

    bool clockAsked = false;
    linkwell::Result clockRead = linkwell::result::Ok;
    QTimer watch;
    watch.callOnTimeout([&] {
        const bool identifying = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* shown) {
            return shown->isVisible() && shown->windowTitle() == "Connecting to North";
        });
        if (!identifying || std::exchange(clockAsked, true))
            return;
        std::int32_t seconds = 0;
        bool synchronised = false;
        clockRead = linkwell::cIEDtime("North").GetTime(seconds, synchronised);
    });
    watch.start(5);

    // The recorder stops; a request goes unanswered, and the user connects again.
    recorder.hang();
    sandbox().prompts.answers = {prompts::Answer::Yes};
    test::WaitingUser user("Connecting to North", "Waiting for the IED to answer, 4 s");
    test::WaitingUser clockUser("North", "never");
    const int unansweredBefore = linkwell::cCommBase::UnansweredCount();
    std::int32_t seconds = 0;
    bool synchronised = false;
    EXPECT_NE(linkwell::cIEDtime("North").GetTime(seconds, synchronised), 0);
    ASSERT_TRUE(runUntil([&] { return sandbox().prompts.answers.empty() && clockAsked; }));
    ASSERT_TRUE(runUntil([&] { return user.sawCountTo("Waiting for the IED to answer, 4 s"); }));
    ASSERT_TRUE(runUntil([&] { return connectionStatus() != "Connecting..."; }));
    watch.stop();
    user.stop();
    clockUser.stop();

    EXPECT_TRUE(user.sawCountTo("Getting IED Identification\n\nWaiting for the IED to answer, 4 s"))
        << user.seen.join('|').toStdString();
    EXPECT_NE(clockRead, linkwell::result::Ok);
    EXPECT_FALSE(clockUser.seen.filter("Waiting for the IED to answer, ").isEmpty())
        << "the clock's read has a window of its own: " << clockUser.seen.join('|').toStdString();
    EXPECT_GT(linkwell::cCommBase::UnansweredCount(), unansweredBefore + 1) << "the clock's read went unanswered";
    EXPECT_THAT(takeMessages(), ElementsAre("The Connection to the IED was lost, do you wish to reconnect?"))
        << "a Cancel gives no box";
    EXPECT_EQ(connectionStatus(), "Not Connected");

    recorder.resume();
    toggleLink();
    EXPECT_EQ(connectionStatus(), "Connected");
}

TEST_F(Console, ARebootEndsTheLink)
{
    const SimRecorder recorder;
    defineDevice("North");
    start();
    postConsoleNotice(ConsoleNotice::UtilitiesChanged);
    QCoreApplication::processEvents();
    toggleLink();
    postConsoleNotice(ConsoleNotice::DisconnectBeforeExit);
    QCoreApplication::processEvents();
    EXPECT_TRUE(document().IsConnected());

    sandbox().speedUpClock(50);
    postConsoleNotice(ConsoleNotice::SampleRateChanged);
    QCoreApplication::processEvents();
    EXPECT_FALSE(document().IsConnected());
    EXPECT_THAT(takeMessages(), ElementsAre("VORAN is disconnected due to change in sample rate, please reconnect..."));
}

TEST_F(Console, AGroupLearnsItsMembersFromTheMaster)
{
    SimRecorder master;
    master.setCooperativeMembers({"127.0.0.2", "", "127.0.0.4"});
    defineDevice("North");
    defineGroup("North");
    start();
    EXPECT_THAT(offeredManagers(), ElementsAre("Records"));
    toggleLink();

    const cIEDDef group = storedDevice("Group");
    EXPECT_EQ(group.cooperativeFlags, CooperativeEnabled | Member2InUse | Member4InUse);
    EXPECT_THAT(group.memberAddresses, ElementsAre(address("127.0.0.2"), 0, address("127.0.0.4")));
    EXPECT_EQ(group.GetIPAddressText(), "127.0.0.1");
    EXPECT_EQ(document().GetcIEDDef(), group);
    EXPECT_THAT(offeredManagers(), ElementsAre("Records", "Utilities"));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

struct DialUp : Console {
    DialUp()
    {
        test::addStandInDialEntry(net::modemEntry, dialled.address());
        net::setRouteRunner([this](const QStringList& arguments) {
            routes.append(arguments.join(' '));
            return net::RouteCommandResult{routeExitCode, {}};
        });
        defineDevice("Modem", [](cIEDDef& device) {
            device.linkType = ModemLink;
            device.phoneNumber = "5550100";
        });
    }
    ~DialUp() override { net::setRouteRunner({}); }

    static bool hangsUp()
    {
        return runUntil([] { return net::dialUpLinks().empty(); });
    }

    SimRecorder dialled{{.address = "127.0.0.2"}};
    QStringList routes;
    int routeExitCode = 0;
};

TEST_F(DialUp, AGroupGetsRoutesToItsMembersUnlessItsNetworkIsInvalid)
{
    dialled.setCooperativeMembers({"172.16.0.12", "none", ""});
    defineGroup("Modem");
    start();
    toggleLink();
    EXPECT_THAT(takeMessages(), ElementsAre("VORAN is reporting an invalid network. Cannot proceed."));
    EXPECT_THAT(routes, IsEmpty());
    ASSERT_TRUE(hangsUp());

    // The communication settings, with the master's own address 172.16.0.11 in them.
    constexpr int addressOffset = 44;
    dialled.planReply("CNFGGSPS",
                      (QByteArray(addressOffset, '\0') + QByteArray::fromHex("0b0010ac")).leftJustified(284, '\0'));
    toggleLink();
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_THAT(routes, ElementsAre("route add 172.16.0.0/16 via 127.0.0.200"));
    EXPECT_THAT(dialled.requestData("SYSTMRTT"), ElementsAre(routeRequest(1, "172.16.0.12"), routeRequest(2, "")));
}

TEST_F(DialUp, AConnectThroughThatFailsHangsUp)
{
    defineDevice("Behind", [](cIEDDef& device) {
        device.linkType = ConnectThroughLink;
        device.connectThrough = "Modem";
        device.ipAddress = address("192.0.2.7");
    });
    start();
    routeExitCode = 2;
    dialled.planFault("SYSTMRTT", test::ReplyFault::Refuse);
    toggleLink();
    const QStringList messages = takeMessages();
    EXPECT_TRUE(messages.value(0).startsWith("Unable to modify Windows network routing.\n"));
    EXPECT_EQ(messages.value(1), "Unable to send commands to 'Connect Through' IED; cannot proceed.");
    EXPECT_THAT(routes, ElementsAre("route add 192.0.2.0/24 via 127.0.0.200"));
    EXPECT_THAT(dialled.requestData("SYSTMRTT"), ElementsAre(routeRequest(1, "192.0.2.7")));
    EXPECT_TRUE(hangsUp());

    cIEDDef::DeleteFromRegistry("Modem");
    toggleLink();
    EXPECT_THAT(takeMessages(), ElementsAre("'Connect Through' IED is blank. Please choose one before connecting."));
}

TEST(ClassfulNetwork, FollowsTheFirstOctet)
{
    EXPECT_EQ(GetClassfulNetwork(address("126.1.2.3")), (Network{address("126.0.0.0"), address("255.0.0.0")}));
    EXPECT_EQ(GetClassfulNetwork(address("191.1.2.3")), (Network{address("191.1.0.0"), address("255.255.0.0")}));
    EXPECT_EQ(GetClassfulNetwork(address("223.1.2.3")), (Network{address("223.1.2.0"), address("255.255.255.0")}));
    for (const char* invalid : {"0.1.2.3", "127.0.0.1", "224.0.0.1"})
        EXPECT_FALSE(GetClassfulNetwork(address(invalid))) << invalid;
}

} // namespace
} // namespace zek::bridgedeck
