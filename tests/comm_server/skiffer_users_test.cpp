// Two users on one computer: each one's Skiffer serves that user's programs alone.
#include "comm_server/client.h"
#include "comm_server/command_port.h"
#include "comm_server/raw_peers.h"
#include "support/other_user.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace zek::test {
namespace {

using StopOutcome = skiffer::cCommandPort::StopOutcome;

class SkifferUsers : public testing::Test {
protected:
    void SetUp() override
    {
        if (!OtherUser::isPossible())
            GTEST_SKIP() << "Needs root and setpriv to run a program as another user";
    }
};

/// Python's arguments for a client that sends its bytes and closes at once, reading nothing.
QStringList sendAndLeave(quint16 port, const QByteArray& bytes)
{
    static const char code[] = R"(
import socket, sys
s = socket.create_connection(('127.0.0.1', int(sys.argv[1])))
s.sendall(bytes.fromhex(sys.argv[2]))
s.close()
print('sent')
)";
    return {"-c", code, QString::number(port), QString::fromLatin1(bytes.toHex())};
}

TEST_F(SkifferUsers, AnotherUsersProgramCannotUseTheCommandPortOrARedirector)
{
    const RunningSkiffer skiffer;
    SimRecorder recorder({.address = "127.0.0.2"});
    const QByteArray reply = Client().ask("connect;network;127.0.0.2;" + QByteArray::number(net::devicePort()) + ";X");
    const quint16 redirector = reply.split(';').value(1).toUShort();
    ASSERT_NE(redirector, 0);

    OtherUser other;
    const QByteArray getTime("TIMEGTIM\0\0", 10);
    EXPECT_EQ(rawReceived(other.run(python, rawClient(net::skifferPort(), "check;X;2000\nQuitNow\n", false)).output),
              "");
    EXPECT_EQ(rawReceived(other.run(python, rawClient(redirector, getTime, false)).output), "");
    const ProgramResult killer = other.run("KillSkiffer");
    EXPECT_EQ(killer.exitCode, int(StopOutcome::AnotherUsers)) << killer.errors.toStdString();
    EXPECT_TRUE(killer.errors.contains("another user's")) << killer.errors.toStdString();

    EXPECT_EQ(Client().ask("check;X;2000"), reply);
    EXPECT_TRUE(recorder.requestCodes().isEmpty());
    Client own(redirector);
    own.connection.send(getTime);
    EXPECT_TRUE(own.take(16).startsWith("TIMETIM "));
}

// Gone before it is accepted, a client's socket is one that no process holds, and the kernel names root for it.
TEST_F(SkifferUsers, AnotherUsersClientThatLeftBeforeItWasAcceptedIsNotTakenForRoots)
{
    RunningSkiffer skiffer;
    SimRecorder recorder({.address = "127.0.0.2"});
    const QByteArray reply = Client().ask("connect;network;127.0.0.2;" + QByteArray::number(net::devicePort()) + ";X");
    const quint16 redirector = reply.split(';').value(1).toUShort();
    ASSERT_NE(redirector, 0);

    OtherUser other;
    const auto skifferId = pid_t(skiffer.process().processId());
    ::kill(skifferId, SIGSTOP);
    EXPECT_EQ(other.run(python, sendAndLeave(redirector, QByteArray("TIMEGTIM\0\0", 10))).output.trimmed(), "sent");
    EXPECT_EQ(other.run(python, sendAndLeave(net::skifferPort(), "QuitNow\n")).output.trimmed(), "sent");
    // Until their close has been acknowledged, which a connection still waiting for its accept does late.
    zek::pause(1500ms);
    ::kill(skifferId, SIGCONT);

    zek::pause(300ms);
    EXPECT_EQ(skiffer.process().state(), QProcess::Running);
    EXPECT_EQ(Client().ask("check;X;2000"), reply);
    EXPECT_TRUE(recorder.requestCodes().isEmpty());
}

TEST_F(SkifferUsers, EachUserHasTheirOwnAndAConsoleStopsOnlyItsOwn)
{
    OtherUser other;
    QProcess& theirs = other.start("Skiffer");
    // Their Skiffer has the usual port; a connection to it is taken, then refused.
    ASSERT_TRUE(waitUntil(
        [&] {
            net::TcpConnection probe;
            return theirs.state() != QProcess::Running ||
                   probe.openAndWait(net::loopback, net::preferredSkifferPort(), 1s);
        },
        30s));
    ASSERT_EQ(theirs.state(), QProcess::Running) << theirs.readAllStandardError().toStdString();
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), StopOutcome::AnotherUsers);
    EXPECT_EQ(theirs.state(), QProcess::Running);

    // Ours takes another port, and our programs find it without being told.
    const RunningSkiffer ours;
    EXPECT_NE(net::skifferPort(), net::preferredSkifferPort());
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_EQ(theirs.state(), QProcess::Running);

    // Their console's restart stops theirs alone.
    EXPECT_EQ(other.run("KillSkiffer").exitCode, int(StopOutcome::Stopped));
    EXPECT_TRUE(waitUntil([&] { return theirs.state() == QProcess::NotRunning; }, 10s));
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), StopOutcome::Stopped);
    EXPECT_EQ(other.run("KillSkiffer").exitCode, int(StopOutcome::NoneRunning));
}

} // namespace
} // namespace zek::test
