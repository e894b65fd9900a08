#include "platform/core/files.h"
#include "platform/core/wait.h"
#include "platform/net/dial_up.h"
#include "platform/net/phonebook.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"
#include "support/other_user.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace zek::net {
namespace {

TEST(Routes, OnlyFourOctetsAreAnAddress)
{
    EXPECT_EQ(parseAddress("10.1.2.255"), 0x0A0102FFU);
    for (const char* text : {"", "10.1.2", "10.1.2.256", "10.1.2.3\n", "10.1.2.3.4", "-1.1.2.3", "host"})
        EXPECT_FALSE(parseAddress(text)) << text;
}

TEST(Ports, APortIsReadWholeAndAVariableThatHoldsNoneIsNamed)
{
    const std::pair<const char*, std::optional<quint16>> texts[] = {
        {"1", 1},        {"2000", 2000},      {"65535", 65535}, {"", {}},   {"0", {}},   {"4821O", {}}, {"0x3039", {}},
        {"010", {}},     {"65536", {}},       {"112858", {}},   {"-1", {}}, {"+80", {}}, {" 80", {}},   {"80 ", {}},
        {"8\u0660", {}}, {"99999999999", {}},
    };
    for (const auto& [text, port] : texts)
        EXPECT_EQ(portIn(QByteArray(text)), port) << text;

    for (const PortVariable* variable : portVariables) {
        for (const char* value : {"4821O", "0x3039", "010", "65536", " 2000"}) {
            test::sandbox().setEnv(variable->name, value);
            EXPECT_EQ(portVariableFault(),
                      QString("%1 is \"%2\", which is no port: a port is written in digits alone, from 1 to 65535")
                          .arg(variable->name, value));
            EXPECT_EQ(portFrom(*variable), variable->usual);
        }
        // Set empty, as a script may leave it, it is as unset.
        test::sandbox().setEnv(variable->name, "");
        EXPECT_EQ(portVariableFault(), "");
        EXPECT_EQ(portFrom(*variable), variable->usual);
        test::sandbox().setEnv(variable->name, "12345");
        EXPECT_EQ(portVariableFault(), "");
        EXPECT_EQ(portFrom(*variable), 12345);
    }
    // The tests' clock is read as strictly.
    const std::pair<const char*, Milliseconds> scales[] = {
        {"4", 250ms}, {"0x10", 1000ms}, {"2x", 1000ms}, {"-4", 1000ms}};
    for (const auto& [scale, waited] : scales) {
        test::sandbox().setEnv("ZEK_TIME_SCALE", scale);
        EXPECT_EQ(scaled(1000ms), waited) << scale;
    }
    EXPECT_EQ(preferredSkifferPort(), 12345);
    EXPECT_EQ(devicePort(), 12345);
    EXPECT_EQ(ftpPort(), 12345);
}

TEST(Routes, AnExistingRouteIsNoFailure)
{
    QStringList arguments;
    RouteCommandResult answer{2, "RTNETLINK answers: File exists"};
    setRouteRunner([&](const QStringList& given) {
        arguments = given;
        return answer;
    });
    EXPECT_TRUE(addRoute(0xAC100000, 0xFFFF0000, 0x0A000002));
    EXPECT_EQ(arguments.join(' '), "route add 172.16.0.0/16 via 10.0.0.2");
    answer.errors = "RTNETLINK answers: Operation not permitted";
    EXPECT_FALSE(addRoute(0xAC100000, 0xFFFF0000, 0x0A000002));
    setRouteRunner({});
}

TEST(Phonebook, TheNumberNeverBecomesPartOfAScript)
{
    EXPECT_FALSE(dialCommand(modemEntry, "555"));
    ASSERT_TRUE(replaceFile(phonebookPath(), "[ZEK_MODEM]\nDevice=/dev/ttyUSB0\n"));
    const auto command = dialCommand(modemEntry, "555`reboot`");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->arguments.first(), "/dev/ttyUSB0");
    EXPECT_EQ(command->arguments.filter("reboot"), QStringList{"ZEK_NUMBER=555`reboot`"});
    EXPECT_FALSE(dialCommand(serialEntry, "1"));
}

TEST(Phonebook, NeitherAPhonebookNorADialProgramThatAnotherUserCouldChangeIsUsed)
{
    const QString program = test::sandbox().write("open/dial", "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(replaceFile(phonebookPath(), "[ZEK_SERIAL]\nProgram=" + program.toUtf8() + "\n"));
    const auto command = dialCommand(serialEntry, "1");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, program);

    const QString open = QFileInfo(program).path();
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    EXPECT_FALSE(dialCommand(serialEntry, "1"));
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(configFolder(), QFile::Permissions(0x7777));
    EXPECT_FALSE(dialCommand(serialEntry, "1"));
    EXPECT_EQ(
        test::sandbox().prompts.texts(),
        QStringList(
            {QString("The dial program %1 of ZEK_SERIAL is not run: %2 is open to other users.").arg(program, open),
             QString("The phonebook %1 is not used: %2 is open to other users.")
                 .arg(phonebookPath(), configFolder())}));
}

/// A note names a process to hang up: only one of the user's own, naming a process of the user's own, is believed.
TEST(DialUp, ANoteOrAProcessThatIsNotTheUsersOwnIsNeverSignalled)
{
    // As an earlier release left it, open to read in the closed runtime folder.
    ASSERT_TRUE(QDir().mkpath(joinPath(runtimeFolder(), "dial-up")));
    ASSERT_TRUE(QFile::setPermissions(joinPath(runtimeFolder(), "dial-up"), QFile::ReadOwner | QFile::WriteOwner |
                                                                                QFile::ExeOwner | QFile::ReadOther |
                                                                                QFile::ExeOther));
    QProcess own;
    own.start("/usr/bin/sleep", {"60"});
    ASSERT_TRUE(own.waitForStarted());
    ASSERT_TRUE(DialUpLink::adopt(serialEntry, own.processId()));
    ASSERT_EQ(dialUpLinks().size(), 1u);

    // The same note, behind a link of the user's to a file elsewhere.
    const QString note = joinPath(runtimeFolder(), QString("dial-up/%1.link").arg(serialEntry));
    const QString elsewhere = test::sandbox().write("note", *readFile(note));
    ASSERT_TRUE(QFile::remove(note));
    ASSERT_TRUE(QFile::link(elsewhere, note));
    EXPECT_FALSE(DialUpLink::find(serialEntry));
    EXPECT_TRUE(dialUpLinks().empty());
    QFile::remove(note);

    if (test::OtherUser::isPossible()) {
        // Another user's note, and a note of the user's own that names another user's process.
        ASSERT_TRUE(DialUpLink::adopt(serialEntry, own.processId()));
        ASSERT_EQ(test::runProgram("/usr/bin/chown", {"65534", note}).exitCode, 0);
        EXPECT_TRUE(dialUpLinks().empty());
        QFile::remove(note);

        // Adopted once it runs as the other user, past the switch.
        const auto adoptedAsTheOther = [](const QProcess& process) {
            const QString folder = QString("/proc/%1").arg(process.processId());
            EXPECT_TRUE(waitUntil([&] { return QFileInfo(folder).ownerId() == test::OtherUser::id; }, 5s));
            return DialUpLink::adopt(modemEntry, process.processId());
        };
        test::OtherUser other;
        QProcess& theirs = other.start("/usr/bin/sleep", {"60"});
        const auto link = adoptedAsTheOther(theirs);
        ASSERT_TRUE(link);
        EXPECT_FALSE(link->isUp());
        link->hangUp();
        EXPECT_TRUE(dialUpLinks().empty());
        EXPECT_FALSE(theirs.waitForFinished(200));
        EXPECT_EQ(theirs.state(), QProcess::Running);

        // A dial program of the user's own that the system runs as another user, as it runs pppd as root.
        QProcess lifted;
        lifted.start("/usr/bin/setpriv", {"--euid=65534", "/usr/bin/sleep", "60"});
        ASSERT_TRUE(lifted.waitForStarted());
        const auto ours = adoptedAsTheOther(lifted);
        ASSERT_TRUE(ours);
        EXPECT_TRUE(ours->isUp());
        ours->hangUp();
        EXPECT_TRUE(lifted.waitForFinished(5000));
    }
    EXPECT_FALSE(own.waitForFinished(200));
    EXPECT_EQ(own.state(), QProcess::Running);
    own.kill();
    own.waitForFinished();
}

} // namespace
} // namespace zek::net
