// A local socket is spoken to only when a program of this user's holds its other end.
#include "platform/core/automation/automation.h"
#include "platform/core/automation/automation_wire.h"
#include "platform/core/files.h"
#include "platform/core/local_peer.h"
#include "platform/core/locks.h"
#include "platform/core/wait.h"
#include "support/other_user.h"
#include "support/sandbox.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

const QString python = QStringLiteral("/usr/bin/python3");

/// Python's arguments for a server that greets each client as an automation server does, and prints what it got.
QStringList greetingServer(const QString& path)
{
    static const char code[] = R"(
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
os.chmod(sys.argv[1], 0o777)
s.listen(5)
print('listening', flush=True)
while True:
    c, _ = s.accept()
    c.settimeout(2)
    try:
        c.sendall(b'{"jsonrpc":"2.0","method":"ready"}\n')
        got = c.recv(1000)
    except OSError:
        got = b''
    print('got', got.hex(), flush=True)
)";
    return {"-c", code, path};
}

/// Python's arguments for a client that sends a line and prints whether the other end closed without a word.
QStringList lineClient(const QString& path)
{
    static const char code[] = R"(
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.sendall(b'["-x"]\n')
s.settimeout(5)
print('answer', s.recv(100).hex(), flush=True)
)";
    return {"-c", code, path};
}

class LocalPeer : public testing::Test {
protected:
    void SetUp() override
    {
        if (!OtherUser::isPossible())
            GTEST_SKIP() << "Needs root and setpriv to run a program as another user";
    }
};

TEST_F(LocalPeer, AnotherUsersEndIsRefusedAtBothEnds)
{
    OtherUser other;

    // This user's server, and another user's client.
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(server.listen(other.shared() + "/ours"));
    QLocalSocket own;
    own.connectToServer(server.fullServerName());
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }, 5s));
    EXPECT_EQ(foreignPeer(*server.nextPendingConnection()), "");
    QProcess& client = other.start(python, lineClient(server.fullServerName()));
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }, 5s));
    EXPECT_EQ(foreignPeer(*server.nextPendingConnection()), "the other end is a program of user nobody, not of yours");
    client.kill();

    // Another user's server, found under the names of this user's own.
    QProcess& listener = other.start(python, greetingServer(other.home() + "/theirs"));
    ASSERT_TRUE(waitUntil([&] { return listener.canReadLine(); }, 10s));
    ASSERT_EQ(listener.readLine(), "listening\n");
    const QString theirs = other.home() + "/theirs";
    ASSERT_TRUE(QFile::link(theirs, automation::wire::socketPath("Sarvex.Document")));
    try {
        automation::connectRunning("Sarvex.Document");
        ADD_FAILURE() << "another user's server was taken";
    } catch (const automation::Error& error) {
        EXPECT_STREQ(
            error.what(),
            "The server of Sarvex.Document is not used: the other end is a program of user nobody, not of yours");
    }

    const NamedLock primary("Bridgedeck.instance", 0ms);
    ASSERT_TRUE(primary.isHeld());
    ASSERT_TRUE(QFile::link(theirs, joinPath(runtimeFolder(), "Bridgedeck.instance")));
    const SingleInstance second("Bridgedeck");
    ASSERT_FALSE(second.isPrimary());
    EXPECT_FALSE(second.notifyPrimary({"/home/eng1/private/fault.vrr"}));

    // Both ends left at once, and sent nothing: no call, no path.
    QByteArray received;
    waitUntil(
        [&] {
            received += listener.readAllStandardOutput();
            return received.count("got") >= 2;
        },
        10s);
    EXPECT_EQ(received, "got \ngot \n") << listener.readAllStandardError().toStdString();
    listener.kill();
    listener.waitForFinished();
}

} // namespace
} // namespace zek::test
