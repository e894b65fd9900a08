// A local socket is spoken to only when a program of this user's holds its other end.
#include "platform/core/automation/automation.h"
#include "platform/core/automation/automation_server.h"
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

/// What came back from a socket that a program of `user` connects to and sends a line, with "closed" when the other
/// end then closed, or "open" when it still held the connection a second later. Root runs it with that user's
/// effective id, which is what the kernel tells the other end, and keeps its own for finding the socket in this
/// user's folder.
QString lineAs(uid_t user, const QString& path, const QByteArray& line)
{
    static const char code[] = R"(
import ctypes, os, socket, sys
user = int(sys.argv[2])
if user:
    os.seteuid(user)
    ctypes.CDLL(None).setfsuid(0)
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.settimeout(1)
got = b''
try:
    s.sendall(sys.argv[3].encode() + b'\n')
    while True:
        chunk = s.recv(1000)
        if not chunk:
            print(got.decode() + 'closed', end='')
            break
        got += chunk
except (BrokenPipeError, ConnectionResetError):
    print(got.decode() + 'closed', end='')
except socket.timeout:
    print(got.decode() + 'open', end='')
)";
    QProcess client;
    client.start(python, {"-c", code, path, QString::number(user), QString::fromUtf8(line)});
    if (!waitUntil([&] { return client.state() == QProcess::NotRunning; }, 10s))
        return "no end";
    return QString::fromUtf8(client.readAllStandardOutput() + client.readAllStandardError());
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
    const QString theirs = other.home() + "/theirs";
    QProcess& listener = other.listen(theirs);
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
    EXPECT_EQ(second.notifyPrimary({"/home/eng1/private/fault.vrr"}),
              "the other end is a program of user nobody, not of yours");

    // Both ends left at once, and sent nothing: no call, no path.
    QByteArray received;
    waitUntil(
        [&] {
            received += listener.readAllStandardOutput();
            return received.count('\n') >= 2;
        },
        10s);
    EXPECT_EQ(received, "got \ngot \n") << listener.readAllStandardError().toStdString();
    listener.kill();
    listener.waitForFinished();
}

TEST_F(LocalPeer, AServerTakesNothingFromAnotherUsersProgramThatReachedItsSocket)
{
    SingleInstance primary("Program");
    ASSERT_TRUE(primary.isPrimary());
    QStringList handedOver;
    QObject::connect(&primary, &SingleInstance::anotherStarted,
                     [&](const QStringList& arguments) { handedOver += arguments; });
    EXPECT_EQ(lineAs(OtherUser::id, primary.socketPath(), R"(["planted.vrr"])"), "closed");
    EXPECT_EQ(lineAs(::geteuid(), primary.socketPath(), R"(["own.vrr"])"), "taken\nopen");
    EXPECT_TRUE(waitUntil([&] { return !handedOver.isEmpty(); }, 5s));
    EXPECT_EQ(handedOver, QStringList{"own.vrr"});

    automation::Object object;
    automation::Server server("Test.Serving");
    server.serve(object);
    const QString call = automation::wire::socketPath("Test.Serving");
    EXPECT_EQ(lineAs(OtherUser::id, call, R"({"id":1,"method":"Repeat","params":[]})"), "closed");
    EXPECT_EQ(server.clientCount(), 0);
    const QString answered = lineAs(::geteuid(), call, R"({"id":1,"method":"Repeat","params":[]})");
    EXPECT_TRUE(answered.contains(R"("method":"ready")") && answered.contains("There is no method Repeat") &&
                answered.endsWith("open"))
        << answered.toStdString();
}

} // namespace
} // namespace zek::test
