#include "support/other_user.h"

#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zek::test {

namespace {

constexpr auto openToOthers = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

/// A copy that the other user can read and run, whatever the build's umask left on the file: a hard link would keep
/// its mode.
bool place(const QString& file, const QString& folder)
{
    const QString target = joinPath(folder, QFileInfo(file).fileName());
    return QFile::copy(file, target) && QFile::setPermissions(target, openToOthers);
}

} // namespace

bool OtherUser::isPossible()
{
    return isAdministrator() && !QStandardPaths::findExecutable("setpriv").isEmpty();
}

OtherUser::OtherUser() : m_root("/tmp/zek-other-user-XXXXXX")
{
    // The sandbox's folder, and the checkout too perhaps, are closed to other users; this one is open to them.
    QFile::setPermissions(m_root.path(), openToOthers);
    QDir root(m_root.path());
    for (const char* folder : {"home", "bin", "lib", "shared"}) {
        root.mkdir(folder);
        QFile::setPermissions(root.filePath(folder), openToOthers);
    }
    const QString owner = QString("%1:%1").arg(id);
    runProgram("/usr/bin/chown", {owner, home()});
    QFile::setPermissions(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The programs find their libraries beside them, in ../lib.
    const QDir libraries(programFolder() + "/../lib");
    for (const QFileInfo& library : libraries.entryInfoList({"*.so*"}, QDir::Files))
        place(library.absoluteFilePath(), root.filePath("lib"));
}

OtherUser::~OtherUser()
{
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
}

QString OtherUser::copyOfProgram(const QString& name)
{
    const QString copy = m_root.filePath("bin/" + name);
    if (!QFileInfo::exists(copy))
        place(siblingProgram(name), m_root.filePath("bin"));
    return copy;
}

QProcess& OtherUser::start(const QString& program, const QStringList& arguments)
{
    auto& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(variable, home());
    environment.insert("TMPDIR", home());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home());
    const QString id = QString::number(OtherUser::id);
    process.start("setpriv", QStringList{"--reuid", id, "--regid", id, "--clear-groups",
                                         program.startsWith('/') ? program : copyOfProgram(program)} +
                                 arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString() << " does not start";
    return process;
}

QProcess& OtherUser::listen(const QString& path)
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
    QProcess& listener = start("/usr/bin/python3", {"-c", code, path});
    EXPECT_TRUE(waitUntil([&] { return listener.canReadLine(); }, 10s) && listener.readLine() == "listening\n")
        << path.toStdString() << " is not listened on";
    return listener;
}

ProgramResult OtherUser::run(const QString& program, const QStringList& arguments)
{
    QProcess& process = start(program, arguments);
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s);
    const bool ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    ProgramResult result{ended ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAllStandardOutput()),
                         QString::fromLocal8Bit(process.readAllStandardError())};
    // The loader's own failure, as for libraries that the user cannot read.
    EXPECT_FALSE(result.errors.contains("error while loading shared libraries"))
        << program.toStdString() << ": " << result.errors.toStdString();
    EXPECT_TRUE(result.exitCode != 126 && result.exitCode != 127)
        << program.toStdString() << " could not be run: " << result.errors.toStdString();
    return result;
}

} // namespace zek::test
