// The real program, driven from other processes.
#include "autorun_server/auto_run_interface.h"
#include "platform/core/automation/automation.h"
#include "platform/core/automation/automation_server.h"
#include "platform/core/automation/automation_wire.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "support/desktop/desktop.h"
#include "support/other_user.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"
#include "viewer/shell/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::sarvex {
namespace {

using test::runProgram;
using test::sandbox;

QString automate(const QStringList& arguments)
{
    return runProgram("automate", arguments).output.trimmed();
}

QString saveRecord(const QString& name)
{
    auto record = test::faultRecord();
    record.ident.serialNumber = "1234";
    return record.save(sandbox().path(name));
}

QStringList workingCopies()
{
    return QDir(joinPath(documentsFolder(), "temprec")).entryList(QDir::Files);
}

/// Whether a viewer serves the display that this process has now.
bool viewerRuns()
{
    return !NamedLock(automation::servedName("Sarvex.Document"), 0ms).isHeld();
}

bool viewerEnds()
{
    return waitUntil([] { return !viewerRuns(); }, 150s);
}

/// A private X display, on which the programs ask their questions in windows, as on a desktop, though nobody
/// answers them.
std::unique_ptr<test::Desktop> onADesktop()
{
    return std::make_unique<test::Desktop>();
}

TEST(ViewerProgram, StartsForAClientOutlivesItAndTakesTheFilesOfASecondStart)
{
    const auto desktop = onADesktop();
    EXPECT_EQ(automate({"Sarvex.Document", "ActivateGraph"}), "0");
    EXPECT_EQ(automate({"Sarvex.Document", "Add", saveRecord("A.vrr"), "Feeder 1"}), "0");
    EXPECT_EQ(runProgram("Sarvex", {saveRecord("B.vrr")}).exitCode, 0);
    // The second start has handed the file over; the viewer opens it when it comes to it.
    EXPECT_TRUE(waitUntil([] { return workingCopies().size() == 2; }, 60s));
    EXPECT_EQ(workingCopies(), (QStringList{"B.vrr.1234.B.vrr1", "Feeder 1.1234.A.vrr0"}));

    EXPECT_EQ(automate({"ZEK.RegManager.AutoRun", "StopAutoRun"}), "0");
    ASSERT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList());
}

TEST(ViewerProgram, AViewerStartedForAClientEndsWithItAndKeepsNoFileFromTheUsersDesktop)
{
    // The script host lets go as soon as it has its answer, and nobody ever sees this viewer.
    EXPECT_EQ(automate({"Sarvex.Document", "Add", saveRecord("A.vrr"), "Feeder 1"}), "0");
    ASSERT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList());

    auto client = automation::create("Sarvex.Document");
    EXPECT_EQ(client->invoke("Add", {saveRecord("A.vrr"), "Feeder 1"}).result.toInt(), 0);
    // A start on the user's screen opens the file in a window of its own, and leaves the other viewer its copies.
    const auto desktop = onADesktop();
    QProcess onScreen;
    onScreen.start(siblingProgram("Sarvex"), {saveRecord("B.vrr")});
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY"})
        sandbox().setEnv(variable, {});
    EXPECT_TRUE(waitUntil([] { return workingCopies().size() == 2; }, 60s));
    EXPECT_EQ(onScreen.state(), QProcess::Running);
    EXPECT_TRUE(workingCopies().contains("Feeder 1.1234.A.vrr0"));

    // The hidden viewer goes with its client, and so does the next one started for a client, each with its own copies
    // alone: the viewer on the user's screen still works on its copy.
    client.reset();
    ASSERT_TRUE(viewerEnds());
    const QStringList onScreensCopy = workingCopies();
    EXPECT_EQ(onScreensCopy.size(), 1);
    EXPECT_FALSE(onScreensCopy.contains("Feeder 1.1234.A.vrr0"));
    EXPECT_EQ(automate({"Sarvex.Document", "Add", saveRecord("C.vrr"), "Feeder 3"}), "0");
    ASSERT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), onScreensCopy);
    EXPECT_EQ(onScreen.state(), QProcess::Running);
    onScreen.kill();
    onScreen.waitForFinished();
}

TEST(ViewerProgram, ASecondStartEndsOnceTheViewerHasTheFilesThoughItThenShowsABox)
{
    const auto desktop = onADesktop();
    EXPECT_EQ(automate({"Sarvex.Document", "ActivateGraph"}), "0");
    QProcess second;
    second.start(siblingProgram("Sarvex"), {sandbox().write("damaged.vrr", "no record at all")});
    EXPECT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30s));
    EXPECT_EQ(second.exitCode(), 0);
}

TEST(ViewerProgram, ASecondStartHandsNothingToAViewerOfAnotherUsersAndSaysWhy)
{
    if (!test::OtherUser::isPossible())
        GTEST_SKIP() << "Needs root and setpriv to run a program as another user";
    test::OtherUser other;
    const QString theirs = other.home() + "/viewer";
    QProcess& server = other.listen(theirs);
    // As if the user's own viewer held the name, and its socket led to the other user's.
    const NamedLock held(automation::servedName("Sarvex.Document"), 0ms);
    ASSERT_TRUE(held.isHeld());
    ASSERT_TRUE(QFile::link(theirs, automation::wire::socketPath("Sarvex.Document")));

    const test::ProgramResult second = runProgram("Sarvex", {saveRecord("A.vrr")});
    EXPECT_EQ(second.exitCode, EXIT_FAILURE);
    EXPECT_TRUE(second.errors.contains("Sarvex is already running, but this start could not be handed to it. The "
                                       "server of Sarvex.Document is not used: the other end is a program of user "
                                       "nobody, not of yours."))
        << second.errors.toStdString();
    // Nor was the path sent to it.
    QByteArray heard;
    waitUntil(
        [&] {
            heard += server.readAllStandardOutput();
            return heard.contains('\n');
        },
        5s);
    EXPECT_EQ(heard, "got \n");
    server.kill();
    server.waitForFinished();
}

TEST(ViewerProgram, AScriptWithoutADisplayIsToldWhyARecordCannotBeOpenedAndLeavesNoViewer)
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sandbox().setEnv(variable, {});
    struct Case {
        QString path;
        QString reason;
    };
    const QString missing = sandbox().path("missing.vrr");
    const Case cases[] = {
        {missing, QStringLiteral("The record '%1' does not exist.").arg(missing)},
        {sandbox().write("damaged.vrr", "no record at all"),
         "Invalid record;  Bad CRC or filename or incompatible record version"},
        {sandbox().write("ser.cfg", "Line settings\nterminator=0D,0A,0D,0A\n"),
         "Line 2: the channel count 'terminator=0D' is not a number"},
    };
    for (const Case& failing : cases) {
        const test::ProgramResult added = runProgram("automate", {"Sarvex.Document", "Add", failing.path, "Missing"});
        EXPECT_EQ(added.exitCode, 1) << failing.path.toStdString();
        EXPECT_EQ(added.output, "");
        EXPECT_TRUE(added.errors.startsWith("zek-automate: ") && added.errors.contains(failing.reason))
            << added.errors.toStdString();
        // The next call comes while the viewer of this one ends: that viewer takes it no more, and it gets another.
    }
    EXPECT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList());

    // Every platform that shows nothing is one rule, whatever options follow its name.
    for (const char* platform : {"minimal", "offscreen:enableinputcontext=false", "minimal:enable_fonts"}) {
        sandbox().setEnv("QT_QPA_PLATFORM", platform);
        const test::ProgramResult added = runProgram("automate", {"Sarvex.Document", "Add", missing, "Missing"});
        EXPECT_EQ(added.exitCode, 1) << platform;
        EXPECT_EQ(added.errors, "zek-automate: " + cases[0].reason + '\n') << platform;
        EXPECT_TRUE(viewerEnds()) << platform;
    }
    sandbox().setEnv("QT_QPA_PLATFORM", {});

    // A call that succeeds carries what the viewer said, its start included, to the script's standard error, as
    // the viewer's own leads nowhere. Records of the user's are the user's, though named as the viewer names its
    // copies.
    const QString folder = joinPath(documentsFolder(), "temprec");
    QFile notes(joinPath(folder, "notes.txt"));
    ASSERT_TRUE(QDir().mkpath(folder) && notes.open(QIODevice::WriteOnly) && notes.write("the user's") > 0);
    notes.close();
    const QStringList usersRecords{"fault.vrr.bak1", "Leitung 12 01.05.2024", "trip.A.vrr7"};
    for (const QString& name : usersRecords)
        ASSERT_TRUE(QFile::copy(saveRecord("user.vrr"), joinPath(folder, name)));
    const test::ProgramResult added = runProgram("automate", {"Sarvex.Document", "Add", saveRecord("A.vrr"), "A"});
    EXPECT_EQ(added.exitCode, 0);
    EXPECT_EQ(added.output, "0\n");
    EXPECT_THAT(added.errors.toStdString(),
                testing::StartsWith("zek-automate: Working copies: The folder " + folder.toStdString() + ", where"));
    EXPECT_THAT(added.errors.toStdString(), testing::HasSubstr("holds 4 file(s)"));
    EXPECT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList({"fault.vrr.bak1", "Leitung 12 01.05.2024", "notes.txt", "trip.A.vrr7"}));
}

TEST(ViewerProgram, AViewerThatNobodySeesIsShownToNobodyAndNeverGetsADesktopsCalls)
{
    const QString record = saveRecord("A.vrr");
    struct Case {
        QStringList call;
        QString reason;
    };
    const Case shown[] = {
        {{"Sarvex.Document", "AddRecord", record, "--", "ActivateGraph"}, "There is no screen to show the viewer on."},
        {{"Sarvex.Document", "ZEK_ADD_AND_SHOW", record, "Shown"},
         QStringLiteral("The record %1 is open, but there is no screen to show it on.").arg(record)},
    };
    for (const Case& call : shown) {
        const test::ProgramResult unseen = runProgram("automate", call.call);
        EXPECT_EQ(unseen.exitCode, 1) << call.call.join(' ').toStdString();
        EXPECT_EQ(unseen.errors, "zek-automate: " + call.reason + '\n');
        EXPECT_TRUE(viewerEnds()) << "it is not the user's for having been shown";
    }

    // While a client holds a viewer that nobody sees, a call from the desktop gets a viewer of its own, and so do
    // the files that the desktop opens later.
    auto hidden = automation::create("Sarvex.Document");
    EXPECT_EQ(hidden->invoke("Add", {record, "Hidden"}).result.toInt(), 0);
    const auto desktop = onADesktop();
    EXPECT_EQ(automate({"Sarvex.Document", "ZEK_ADD_AND_SHOW", record, "Shown"}), "0");
    EXPECT_TRUE(viewerRuns());
    EXPECT_EQ(runProgram("Sarvex", {saveRecord("B.vrr")}).exitCode, 0);
    EXPECT_TRUE(waitUntil([] { return workingCopies().size() == 3; }, 60s));
    EXPECT_TRUE(workingCopies().contains("Shown.1234.A.vrr0")) << workingCopies().join(' ').toStdString();
    EXPECT_TRUE(workingCopies().contains("B.vrr.1234.B.vrr1")) << workingCopies().join(' ').toStdString();

    EXPECT_EQ(automate({"ZEK.RegManager.AutoRun", "StopAutoRun"}), "0");
    ASSERT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList{"Hidden.1234.A.vrr0"});
    sandbox().setEnv("QT_QPA_PLATFORM", "offscreen");
    hidden.reset();
    ASSERT_TRUE(viewerEnds());
    EXPECT_EQ(workingCopies(), QStringList());
}

TEST(ViewerProgram, AViewerThatDoesNotAnswerEndsEveryWaitWithTheManualsStatus)
{
    sandbox().speedUpClock(50);
    // As a viewer that was stopped: it holds its name and listens, and says nothing.
    const automation::Server stopped("Sarvex.Document");
    ASSERT_TRUE(stopped.isOwner());
    const QString record = saveRecord("A.vrr");
    struct Case {
        QString program;
        QStringList arguments;
        QString complaint;
    };
    const QString noAnswer = "zek-automate: The server of Sarvex.Document is running, but does not answer.\n";
    const Case cases[] = {
        {"Sarvex", {record}, "Sarvex is already running, but does not answer.\n"},
        {"automate", {"Sarvex.Document", "Add", record, "A"}, noAnswer},
        {"automate", {"ZEK.RegManager.AutoRun", "StartAutoRun"}, noAnswer},
        {"automate", {"ZEK.RegManager.AutoRun", "StopAutoRun"}, noAnswer},
    };
    for (const Case& waiting : cases) {
        const test::ProgramResult result = runProgram(waiting.program, waiting.arguments);
        EXPECT_EQ(result.exitCode, 1) << waiting.arguments.join(' ').toStdString();
        EXPECT_EQ(result.errors, waiting.complaint);
    }
}

TEST(ViewerProgram, RegistersItselfWithoutAWindow)
{
    EXPECT_EQ(runProgram("Sarvex", {"-regserver"}).exitCode, 0);
    EXPECT_EQ(RegistryKey(RegistryRoot::ClassesRoot, autorun::viewerPathKey).text({}), siblingProgram("Sarvex"));

    // Without a screen, or on one that nobody sees, nobody could answer a box: the damaged settings are set aside,
    // and standard error says so.
    const QString settings = registryFilePath(RegistryRoot::ClassesRoot);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        sandbox().setEnv(variable, {});
    for (const char* platform : {"", "offscreen"}) {
        sandbox().setEnv("QT_QPA_PLATFORM", platform);
        QFile damaged(settings);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("{ not settings") > 0);
        damaged.close();
        const test::ProgramResult unseen = runProgram("Sarvex", {"-REGSERVER"});
        EXPECT_EQ(unseen.exitCode, 0) << platform;
        EXPECT_TRUE(unseen.errors.contains("is damaged")) << platform << ": " << unseen.errors.toStdString();
        EXPECT_EQ(RegistryKey(RegistryRoot::ClassesRoot, autorun::viewerPathKey).text({}), siblingProgram("Sarvex"));
    }

    // Another process holds the settings for longer than a writer waits.
    QFile::remove(settings + ".lock");
    ASSERT_TRUE(QDir().mkpath(settings + ".lock"));
    const test::ProgramResult refused = runProgram("Sarvex", {"-REGSERVER"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors,
              QStringLiteral("Sarvex cannot register itself: the settings file %1 cannot be written.\n").arg(settings));
}

TEST(ViewerProgram, AStartOfTheUsersEndsAsTheManualSaysWithoutADisplayThoughAutomaticPrintingIsOn)
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sandbox().setEnv(variable, {});
    const QString record = saveRecord("fault.vrr");
    for (const char* on : {"0", "1"}) {
        ASSERT_EQ(automate({"ZEK.RegManager.AutoRun", "EnableAutoRun", on}), "0");
        for (const QStringList& arguments : {QStringList{record}, QStringList{}}) {
            const test::ProgramResult started = runProgram("Sarvex", arguments);
            EXPECT_EQ(started.exitCode, 1) << on << ' ' << arguments.join(' ').toStdString();
            EXPECT_FALSE(started.errors.contains("Automatic printing")) << started.errors.toStdString();
        }
    }
    EXPECT_FALSE(viewerRuns());
}

TEST(ViewerProgram, AClientIsShownItsRecordTheDayAfterANightRun)
{
    const auto desktop = onADesktop();
    automate({"ZEK.RegManager.AutoRun", "EnableAutoRun", "1"});
    EXPECT_EQ(automate({"Sarvex.Document", "ActivateGraph"}), "0");
    EXPECT_EQ(automate({"Sarvex.Document", "Add", saveRecord("A.vrr"), "Feeder 1"}), "0");
    EXPECT_EQ(workingCopies(), QStringList{"Feeder 1.1234.A.vrr0"});
    EXPECT_EQ(automate({"ZEK.RegManager.AutoRun", "StopAutoRun"}), "0");
    ASSERT_TRUE(viewerEnds());
}

TEST(ViewerProgram, PrintsTheQueueOnAFreshProfileWithoutAScreen)
{
    sandbox().speedUpClock(5);
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sandbox().setEnv(variable, {});
    automate({"ZEK.RegManager.AutoRun", "AddRecordToRegistry", saveRecord("A.vrr"), "Feeder 1"});
    automate({"ZEK.RegManager.AutoRun", "EnableAutoRun", "1"});
    ASSERT_EQ(automate({"ZEK.RegManager.AutoRun", "StartAutoRun"}), "0");
    ASSERT_TRUE(viewerEnds());

    ASSERT_FALSE(sandbox().printouts().isEmpty());
    EXPECT_TRUE(test::pdfText(sandbox().printouts().first()).contains("Feeder 1"));
    EXPECT_EQ(viewerKey().child("AutoSessionFiles").valueNames(), QStringList());
}

} // namespace
} // namespace zek::sarvex
