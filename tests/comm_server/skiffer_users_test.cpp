// Two users on one computer: each one's Skiffer serves that user's programs alone.
#include "comm_server/client.h"
#include "comm_server/command_port.h"
#include "comm_server/raw_peers.h"
#include "platform/core/desktop.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zek::test {
namespace {

/// The user "nobody", whom every Linux system has.
constexpr char otherUserId[] = "65534";

/// Runs programs as another user, with a home and runtime folder of their own. That takes root and setpriv; CI runs
/// as root.
class OtherUser {
public:
    static bool isPossible() { return isAdministrator() && !QStandardPaths::findExecutable("setpriv").isEmpty(); }

    OtherUser()
    {
        // The sandbox's folder is closed to other users; this one is theirs.
        QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther);
        QDir(m_root.path()).mkdir("home");
        runProgram("/usr/bin/chown", {QString("%1:%1").arg(otherUserId), home()});
        QFile::setPermissions(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~OtherUser()
    {
        for (auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    QString home() const { return m_root.filePath("home"); }

    QProcess& start(const QString& program, const QStringList& arguments = {})
    {
        auto& process = *m_processes.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.insert(variable, home());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home());
        process.start("setpriv", QStringList{"--reuid", otherUserId, "--regid", otherUserId, "--clear-groups",
                                             program.contains('/') ? program : siblingProgram(program)} +
                                     arguments);
        process.waitForStarted();
        return process;
    }

    /// Runs it to its end; gives what it printed.
    QString run(const QString& program, const QStringList& arguments = {})
    {
        QProcess& process = start(program, arguments);
        waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

private:
    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

class SkifferUsers : public testing::Test {
protected:
    void SetUp() override
    {
        if (!OtherUser::isPossible())
            GTEST_SKIP() << "Needs root and setpriv to run a program as another user";
    }
};

TEST_F(SkifferUsers, AnotherUsersProgramCannotUseTheCommandPortOrARedirector)
{
    const RunningSkiffer skiffer;
    SimRecorder recorder({.address = "127.0.0.2"});
    const QByteArray reply = Client().ask("connect;network;127.0.0.2;" + QByteArray::number(net::devicePort()) + ";X");
    const quint16 redirector = reply.split(';').value(1).toUShort();
    ASSERT_NE(redirector, 0);

    OtherUser other;
    const QByteArray getTime("TIMEGTIM\0\0", 10);
    EXPECT_EQ(rawReceived(other.run(python, rawClient(net::skifferPort(), "check;X;2000\nQuitNow\n", false))), "");
    EXPECT_EQ(rawReceived(other.run(python, rawClient(redirector, getTime, false))), "");
    EXPECT_EQ(other.run("KillSkiffer"), "");

    EXPECT_EQ(Client().ask("check;X;2000"), reply);
    EXPECT_TRUE(recorder.requestCodes().isEmpty());
    Client own(redirector);
    own.connection.send(getTime);
    EXPECT_TRUE(own.take(16).startsWith("TIMETIM "));
}

TEST_F(SkifferUsers, EachUserHasTheirOwnAndAConsoleStopsOnlyItsOwn)
{
    OtherUser other;
    QProcess& theirs = other.start("Skiffer");
    // Their Skiffer has the usual port; a connection to it is taken, then refused.
    ASSERT_TRUE(waitUntil(
        [] {
            net::TcpConnection probe;
            return probe.openAndWait(net::loopback, net::preferredSkifferPort(), 1s);
        },
        30s));
    EXPECT_FALSE(skiffer::cCommandPort::stopServer());
    EXPECT_EQ(theirs.state(), QProcess::Running);

    // Ours takes another port, and our programs find it without being told.
    const RunningSkiffer ours;
    EXPECT_NE(net::skifferPort(), net::preferredSkifferPort());
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_EQ(theirs.state(), QProcess::Running);

    // Their console's restart stops theirs alone.
    EXPECT_EQ(other.run("KillSkiffer"), "");
    EXPECT_TRUE(waitUntil([&] { return theirs.state() == QProcess::NotRunning; }, 10s));
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_TRUE(skiffer::cCommandPort::stopServer());
}

} // namespace
} // namespace zek::test
