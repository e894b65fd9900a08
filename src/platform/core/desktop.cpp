#include "platform/core/desktop.h"

#include "platform/core/files.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace zek {

bool openWithDesktop(const QString& pathOrUrl)
{
    // Neither an address nor an absolute path can be taken for an option of the opener.
    const bool isAddress = QStringList{"http", "https", "mailto"}.contains(QUrl(pathOrUrl).scheme());
    const QFileInfo file(pathOrUrl);
    if (!isAddress && !file.exists())
        return false;
    const QString opener = qEnvironmentVariable("ZEK_OPENER", "xdg-open");
    return startDetached(opener, {isAddress ? pathOrUrl : file.absoluteFilePath()}).has_value();
}

QString settingProgramFault(const QString& program)
{
    // One that is not there fails to start, as it would.
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : othersCouldChange(found);
}

std::optional<qint64> startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 processId = 0;
    return process.startDetached(&processId) ? std::optional(processId) : std::nullopt;
}

QString siblingProgram(const QString& name)
{
    return joinPath(programFolder(), name);
}

bool isProcessRunning(qint64 processId)
{
    // A process that has ended is listed in state Z until its parent collects it.
    const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(processId)).value_or(QByteArray());
    return !status.isEmpty() && !status.mid(status.lastIndexOf(')')).startsWith(") Z");
}

bool terminateProcess(qint64 processId)
{
    return processId > 0 && ::kill(pid_t(processId), SIGTERM) == 0;
}

bool raiseProcessPriority(qint64 processId)
{
    constexpr int raisedNiceness = -5;
    return processId > 0 && ::setpriority(PRIO_PROCESS, id_t(processId), raisedNiceness) == 0;
}

bool isAdministrator()
{
    return ::geteuid() == 0;
}

} // namespace zek
