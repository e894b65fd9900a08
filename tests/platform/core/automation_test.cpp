#include "platform/core/automation/automation.h"
#include "platform/core/automation/automation_server.h"
#include "platform/core/automation/automation_wire.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/wait.h"
#include "support/other_user.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

class Automation : public testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(automation::registerLibrary("Test.Probe", programFolder() + "/../lib/libProbeServer.so"));
        ASSERT_TRUE(automation::registerProgram("Test.Remote", siblingProgram("probe")));
    }
};

TEST_F(Automation, TheHostCallsALibraryAndAProgramThatItStarts)
{
    for (const QString progId : {"Test.Probe", "Test.Remote"}) {
        for (const QString method : {"repeat", "1"}) {
            const ProgramResult result = runProgram("automate", {progId, method, "ü-", "2"});
            EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
            EXPECT_EQ(result.output, "2\nü-ü-\n");
        }
    }
    EXPECT_TRUE(automation::connectRunning("Test.Remote")) << "the server outlives its caller";
}

TEST_F(Automation, AFailedCallIsOneLineAndAnExitCode)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"No.Such", "1"}, "No server is registered for No.Such"},
        {{"Test.Probe", "Sing"}, "There is no method Sing"},
        {{"Test.Remote", "Repeat", "a"}, "Repeat takes 2 argument(s), not 1"},
        {{"Test.Remote", "Repeat", "a", "40000"}, "\"40000\" is not a valid count for Repeat"},
        {{"Test.Remote", "Die"}, "The server of Test.Remote ended before it answered"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramResult result = runProgram("automate", arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, "zek-automate: " + complaint + '\n');
    }
}

TEST_F(Automation, WithoutAFolderOfTheUsersOwnForSocketsNoServerIsStartedAndTheCallerIsToldWhy)
{
    for (const QString& folder :
         {qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zek", qEnvironmentVariable("XDG_CACHE_HOME") + "/zek"}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    }
    const QString fault = runtimeFolderFault();
    ASSERT_NE(fault, "");
    const ProgramResult refused = runProgram("automate", {"Test.Remote", "Repeat", "x", "2"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors, "zek-automate: The server of Test.Remote cannot be reached. " + fault + '\n');
    // A library, which runs in the caller, needs no socket.
    const ProgramResult loaded = runProgram("automate", {"Test.Probe", "repeat", "x", "2"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.errors.toStdString();
    EXPECT_EQ(loaded.output, "2\nxx\n");
}

TEST_F(Automation, NoServerIsLoadedOrStartedThatAnotherUserCouldReplace)
{
    const QString open = sandbox().path("open");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::copy(programFolder() + "/../lib/libProbeServer.so", open + "/libProbeServer.so"));
    ASSERT_TRUE(QFile::copy(siblingProgram("probe"), open + "/probe"));
    ASSERT_TRUE(automation::registerLibrary("Test.OpenProbe", open + "/libProbeServer.so"));
    ASSERT_TRUE(automation::registerProgram("Test.OpenRemote", open + "/probe"));
    ASSERT_TRUE(QFile::setPermissions(open, QFile::Permissions(0x7777)));
    for (const auto& [progId, refusal] : {std::pair{"Test.OpenProbe", "loaded"}, {"Test.OpenRemote", "started"}}) {
        const ProgramResult result = runProgram("automate", {progId, "repeat", "x", "2"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, QString("zek-automate: The server of %1 is not %2: %3 is open to other users\n")
                                     .arg(progId, refusal, open));
    }
}

TEST_F(Automation, RegistrationsInAConfigurationFolderThatOthersMayWriteInAreNotUsed)
{
    const QString folder = configFolder();
    const QString settings = folder + "/registry.json";
    if (isAdministrator()) {
        // Another user's settings, put where the folder let them, name their library for one of the suite's servers.
        const QString theirs = sandbox().path("theirs");
        ASSERT_TRUE(QDir().mkpath(theirs));
        ASSERT_TRUE(QFile::copy(programFolder() + "/../lib/libProbeServer.so", theirs + "/libCalcbay.so"));
        ASSERT_TRUE(automation::registerLibrary("ZEK.Calcbay.MathRMS", theirs + "/libCalcbay.so"));
        for (const QString& path : {theirs, theirs + "/libCalcbay.so", settings})
            ASSERT_EQ(runProgram("/usr/bin/chown", {QString::number(OtherUser::id), path}).exitCode, 0);
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    const QString warning =
        QString("The settings file %1 is not used, nor changed: %2 is open to other users.\n").arg(settings, folder);

    const ProgramResult probe = runProgram("automate", {"Test.Probe", "repeat", "x", "2"});
    EXPECT_EQ(probe.exitCode, 1);
    EXPECT_EQ(probe.errors, warning + "zek-automate: No server is registered for Test.Probe\n");
    // The suite's own server is found beside the program, as it is without any registration.
    const ProgramResult rms = runProgram("automate", {"ZEK.Calcbay.MathRMS", "getTrueRMS", "3,-3,3,-3", "0", "4", "4"});
    EXPECT_EQ(rms.exitCode, 0) << rms.errors.toStdString();
    EXPECT_EQ(rms.output, "0\n3\n");
    EXPECT_EQ(rms.errors, warning);

    const QByteArray before = readFile(settings).value_or(QByteArray());
    EXPECT_FALSE(automation::registerLibrary("Test.Later", programFolder() + "/../lib/libProbeServer.so"));
    EXPECT_EQ(readFile(settings), before);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{warning.trimmed()});
}

TEST_F(Automation, ALineWithACallWithoutItsMethodMakesNoCall)
{
    for (const QStringList& arguments :
         {QStringList{"Test.Probe", "repeat", "x", "1", "--"}, {"Test.Probe", "repeat", "x", "1", "--", "--"}}) {
        const ProgramResult result = runProgram("automate", arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, "zek-automate: a method is missing after \"--\"\n");
    }
}

TEST_F(Automation, TheSocketIsPrivateAndSurvivesNonsense)
{
    const auto remote = automation::create("Test.Remote");
    EXPECT_FALSE(QFile::permissions(runtimeFolder()) & (QFile::ExeGroup | QFile::ExeOther));

    QLocalSocket vandal;
    vandal.connectToServer(automation::wire::socketPath("Test.Remote"));
    vandal.write("\xff{{{\n[1]\n{\"method\":\"Repeat\",\"params\":[[],{}]}\nunfinished");
    const auto nextLine = [&vandal] {
        while (!vandal.canReadLine() && vandal.waitForReadyRead()) {
        }
        return vandal.readLine();
    };
    // The server says first that it has taken the client.
    EXPECT_TRUE(nextLine().contains(R"("method":"ready")"));
    EXPECT_TRUE(nextLine().contains("Invalid request"));
    vandal.abort();

    EXPECT_EQ(remote->invoke(1, {"x", 3}).outputs, QVariantList{"xxx"});
}

TEST_F(Automation, OnlyAServerThatTakesItsClientIsReached)
{
    // A program that ends before it serves, as a viewer does that its last client has just left.
    auto ending = std::make_unique<automation::Server>("Test.Ending");
    ASSERT_TRUE(ending->isOwner());
    QTimer::singleShot(100ms, [&ending] { ending.reset(); });
    EXPECT_EQ(automation::connectRunning("Test.Ending"), nullptr);

    automation::Object object;
    automation::Server serving("Test.Serving");
    serving.serve(object);
    EXPECT_NE(automation::connectRunning("Test.Serving"), nullptr);
    serving.close();
    EXPECT_EQ(automation::connectRunning("Test.Serving"), nullptr);
}

TEST_F(Automation, AServerAtWorkIsWaitedForAndOneThatSaysNothingIsLeft)
{
    sandbox().speedUpClock(50);
    const auto remote = automation::create("Test.Remote");
    const int thriceTheLimit =
        int(3 * std::chrono::duration_cast<std::chrono::seconds>(automation::wire::longestSilence).count());
    EXPECT_EQ(remote->invoke("Wait", {thriceTheLimit}).result, 0);
    EXPECT_EQ(remote->invoke("Work", {thriceTheLimit}).result, 0);

    const ProgramResult frozen = runProgram("automate", {"Test.Remote", "Freeze", QString::number(thriceTheLimit)});
    EXPECT_EQ(frozen.exitCode, 1);
    EXPECT_EQ(frozen.errors, "zek-automate: The server of Test.Remote is running, but does not answer.\n");

    // One that never takes its client, as a program that was stopped before it did.
    const automation::Server stopped("Test.Stopped");
    ASSERT_TRUE(stopped.isOwner());
    EXPECT_THROW(automation::connectRunning("Test.Stopped"), automation::NoAnswer);
}

TEST_F(Automation, ACallOrAStartThatTheUserGivesUpEndsThen)
{
    const auto remote = automation::create("Test.Remote");
    const int thriceTheLimit =
        int(3 * std::chrono::duration_cast<std::chrono::seconds>(automation::wire::longestSilence).count());
    bool cancelled = false;
    const automation::GiveUpWhen giveUp([&cancelled] { return cancelled; });
    // As a click on the Cancel of the window that counts the wait.
    QTimer::singleShot(100ms, [&cancelled] { cancelled = true; });
    EXPECT_THROW(remote->invoke("Freeze", {thriceTheLimit}), automation::GivenUp);

    const automation::Server stopped("Test.Stopped");
    ASSERT_TRUE(stopped.isOwner());
    cancelled = false;
    QTimer::singleShot(100ms, [&cancelled] { cancelled = true; });
    EXPECT_THROW(automation::connectRunning("Test.Stopped"), automation::GivenUp);

    // A call that a timer makes meanwhile is not the one that was given up, and waits for its own answer.
    sandbox().speedUpClock(50);
    std::optional<bool> timersCallGivenUp;
    QTimer::singleShot(0, [&timersCallGivenUp] {
        try {
            automation::connectRunning("Test.Stopped");
        } catch (const automation::GivenUp&) {
            timersCallGivenUp = true;
        } catch (const automation::NoAnswer&) {
            timersCallGivenUp = false;
        }
    });
    ASSERT_TRUE(waitUntil([&timersCallGivenUp] { return timersCallGivenUp.has_value(); }, 3000s));
    EXPECT_FALSE(*timersCallGivenUp);
}

} // namespace
} // namespace zek::test
