#include "comm_server/command_port.h"
#include "console/commands.h"
#include "console/console_fixture.h"
#include "console/settings/console_settings.h"
#include "console/splash_wnd.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "platform/core/registry/registry.h"
#include "platform/net/dialler.h"
#include "platform/net/peer_user.h"
#include "support/running_skiffer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocalServer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace zek::bridgedeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace names = keelson::registry_names;

TEST_F(Console, AFirstStartAsksForADeviceAndItsServerEndsWithIt)
{
    start({plugInTemplate<TestFrame, keelson::cDummyView>(PlugIn::RecordMgr)});
    EXPECT_EQ(window().windowTitle(), "VORAN R3 Bridgedeck");
    EXPECT_EQ(deviceStatus(), "No IED Selected");
    EXPECT_EQ(connectionStatus(), "Not Connected");
    EXPECT_FALSE(isEnabled(window(), "connect"));
    EXPECT_THAT(offeredManagers(), ElementsAre("Records"));
    EXPECT_EQ(GetHelpFile(), "user-guide.md");

    QString complaint;
    inNextDialog([&](QDialog& box) { complaint = textOf(box, "message"); });
    openManager("Records");
    EXPECT_EQ(complaint, "You must select an IED first");
    EXPECT_EQ(deviceStatus(), "Please select an IED");
    EXPECT_EQ(window().worksheets().size(), 1);
    EXPECT_THAT(takeMessages(), IsEmpty());

    app.reset();
    EXPECT_FALSE(skiffer::cCommandPort().open());
}

TEST_F(Console, ASecondStartRaisesTheFirstAndLeavesItsLinkAlone)
{
    const test::SimRecorder recorder;
    defineDevice("North");
    start();
    toggleLink();
    window().showMinimized();

    EXPECT_EQ(test::runProgram("Bridgedeck").exitCode, 0);
    EXPECT_TRUE(runUntil([&] { return !window().isMinimized(); }));
    EXPECT_TRUE(document().ReadIED_Identification());
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(Console, ASecondStartThatCannotReachTheFirstSaysWhyAndFails)
{
    // A console that holds its name and does not listen, as one hung at its start; then one that listens and says
    // nothing, as one that has been stopped, whose connections the kernel still accepts.
    const NamedLock hung("Bridgedeck.instance", 0ms);
    ASSERT_TRUE(hung.isHeld());
    QLocalServer stopped;
    sandbox().speedUpClock(30);
    for (const bool listens : {false, true}) {
        if (listens) {
            ASSERT_TRUE(stopped.listen(joinPath(runtimeFolder(), "Bridgedeck.instance")));
        }
        app = std::make_unique<cBridgedeckApp>(std::vector<PlugInTemplate>{});
        EXPECT_EQ(app->start(), EXIT_FAILURE) << listens;
        EXPECT_THAT(takeMessages(),
                    ElementsAre(QStringLiteral("Bridgedeck is running already, but this start could not be handed to "
                                               "it at %1/Bridgedeck.instance: it does not answer.")
                                    .arg(runtimeFolder())))
            << listens;
    }
    EXPECT_FALSE(skiffer::cCommandPort().open());
}

TEST(ConsoleProgram, WhereNobodySeesItsWindowsAFaultAtItsStartIsToldOnStandardErrorAndEndsIt)
{
    test::sandbox().setEnv("ZEK_DEVICE_PORT", "4821O");
    const test::ProgramResult result = test::runProgram("Bridgedeck");
    EXPECT_EQ(result.exitCode, EXIT_FAILURE);
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr("ZEK_DEVICE_PORT"));
}

TEST_F(Console, AStartClearsAwayWhatACrashedConsoleLeft)
{
    test::RunningSkiffer oldServer;
    net::Dialler ours;
    net::Dialler other;
    test::addStandInDialEntry(net::modemEntry, "127.0.0.2");
    test::addStandInDialEntry("Office", "127.0.0.3");
    ASSERT_EQ(ours.dial(net::modemEntry, "1"), 0);
    ASSERT_EQ(other.dial("Office", "2"), 0);

    start();
    EXPECT_TRUE(runUntil([&] { return oldServer.process().state() == QProcess::NotRunning; }));
    EXPECT_FALSE(ours.link()->isUp());
    EXPECT_TRUE(other.link()->isUp());
}

TEST_F(Console, WhereTheKernelCannotNameAPeersUserItSaysSoOnceAndStartsNoServer)
{
    const test::SimRecorder recorder;
    defineDevice("North");
    const auto restore = qScopeGuard([] { net::setPeerLookup({}); });
    net::setPeerLookup([](int) { return std::optional<net::PeerSocket>(); });
    ASSERT_TRUE(startWithoutServer());
    EXPECT_THAT(takeMessages(),
                ElementsAre("Skiffer cannot serve you, and no recorder can be reached: it cannot tell your programs "
                            "from other users', as the kernel's socket diagnostics (sock_diag and inet_diag) do not "
                            "say who holds a connection: No such file or directory"));
    // Each connect only fails.
    toggleLink();
    EXPECT_THAT(takeMessages(), ElementsAre("Could not connect to IED North"));
    EXPECT_EQ(connectionStatus(), "Not Connected");

    net::setPeerLookup({});
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), skiffer::cCommandPort::StopOutcome::NoneRunning);
}

TEST_F(Console, OnlyANewUserGetsTheMachinesSettings)
{
    const RegistryKey machine = RegistryKey::machine(names::settingsKey);
    machine.setNumber("CommVersionLimit", 300);
    machine.child("App Paths").setText(names::dataSourceDir, sandbox().path("site"));
    prepareUserSettings();
    EXPECT_EQ(GetCommVersionLimit(), 300);
    EXPECT_EQ(cIEDDef::GetDataSourceDir(), sandbox().path("site"));

    RegistryKey::user(names::settingsKey).setNumber("CommVersionLimit", 150);
    prepareUserSettings();
    EXPECT_EQ(GetCommVersionLimit(), 204);
}

TEST_F(Console, TheWindowComesBackWhereItWas)
{
    const QRect place(30, 40, 700, 500);
    start();
    window().setGeometry(place);
    window().showMaximized();
    ASSERT_TRUE(window().close());

    start();
    EXPECT_TRUE(window().isMaximized());
    EXPECT_EQ(window().normalGeometry(), place);

    const RegistryKey settings = RegistryKey::user(names::settingsKey);
    settings.setText(names::windowPos, "0:2:-1:-1:-1:-1:30:40:730:540");
    start();
    EXPECT_EQ(window().windowState(), Qt::WindowNoState);
    settings.setText(names::windowPos, "0:1:-1:-1:-1:-1:30:40:730");
    EXPECT_FALSE(ReadWindowPos());
}

TEST_F(Console, ClosingWaitsForEveryFrameAndThenNeedsNoFurtherRequest)
{
    defineDevice("North");
    start();
    for (const char* manager : {"Records", "Trends", "Configuration"})
        openManager(manager);
    TestFrame* working = frameOf(PlugIn::RecordMgr);
    working->busy = true;

    EXPECT_FALSE(window().close());
    EXPECT_TRUE(runUntil([&] { return !document().frameOf(PlugIn::TrendMgr); }));
    EXPECT_FALSE(window().close());

    working->closeSheet();
    EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
}

TEST_F(Console, AnExitWaitsForARunningConnectAndEndsALink)
{
    test::SimRecorder recorder;
    defineDevice("North", [](cIEDDef& device) { device.ipAddress += 1; });
    start();
    sandbox().prompts.onMessage = [&](const prompts::Message&) {
        EXPECT_FALSE(window().close());
        cSystemDoc::mMainMenuFrame->IssueCloseCommand();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window().isVisible());
    };
    toggleLink();
    // One box, with Skiffer's reason under the console's own words.
    EXPECT_THAT(takeMessages(), ElementsAre("Could not connect to IED North\n\nCommunications Server returned "
                                            "error\nConnection refused"));
    EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));

    defineDevice("North");
    start();
    toggleLink();
    click(window(), "exit");
    EXPECT_TRUE(runUntil([&] { return !window().isVisible(); }));
    EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));
    EXPECT_THAT(recorder.requestCodes(), testing::Contains("SYSTQUIT"));
}

TEST_F(Console, TheDataLocationIsTidiedCreatedAndStored)
{
    start();
    const auto enter = [&](const QString& location) {
        inNextDialog([&](QDialog& dialog) {
            control<QWidget>(dialog, "location").setProperty("text", location);
            dialog.accept();
        });
        EXPECT_TRUE(window().router().run(Command::DataLocation));
    };
    enter(sandbox().path("fault data") + " / 2026 ");
    EXPECT_TRUE(QDir(sandbox().path("fault data/2026")).exists());

    enter(" ");
    enter(sandbox().write("file", "") + "/data");
    const QStringList messages = takeMessages();
    EXPECT_EQ(messages.value(0), "Data Location can not be an empty string");
    EXPECT_TRUE(messages.value(1).startsWith("Unable to create the directory"));
    EXPECT_EQ(cIEDDef::GetDataSourceDir(), sandbox().path("fault data/2026"));
}

TEST(Splash, SwallowsTheClickThatRemovesIt)
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace zek::bridgedeck
