#include "platform/net/dial_up.h"

#include "platform/core/desktop.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace zek::net {

namespace {

constexpr char noteExtension[] = ".link";

QString linkFolder()
{
    return runtimeSubfolder("dial-up");
}

QString notePath(const QString& entry)
{
    return joinPath(linkFolder(), toBareFileName(entry) + noteExtension);
}

/// Whether this user started the process: its real user is this one. The effective one, and the owner of its folder
/// in /proc, may be another, as for pppd, which is set-user-ID root.
bool isUsersProcess(const QString& process)
{
    static const QRegularExpression realUser(R"(^Uid:\t(\d+)\t)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        realUser.match(QString::fromLatin1(readFile(process + "/status").value_or(QByteArray())));
    bool isNumber = false;
    return match.hasMatch() && match.captured(1).toUInt(&isNumber) == ::getuid() && isNumber;
}

/// Empty when the process has ended, or is not this user's to hang up.
QByteArray startTimeOf(qint64 processId)
{
    // The fields are counted from the state, which follows the program's name in brackets.
    constexpr int startTimeField = 19;
    const QString process = QString("/proc/%1").arg(processId);
    if (processId <= 0 || !isUsersProcess(process))
        return {};
    const QByteArray status = readFile(process + "/stat").value_or(QByteArray());
    const QByteArrayList fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
    return fields.first() == "Z" ? QByteArray() : fields.value(startTimeField);
}

} // namespace

std::optional<DialUpLink> DialUpLink::find(const QString& entry)
{
    // Only a note of the user's own names a process to watch or to signal.
    const QByteArrayList note = readOwnFile(notePath(entry)).value_or(QByteArray()).split(' ');
    DialUpLink link;
    link.m_entry = entry;
    link.m_processId = note.value(0).toLongLong();
    link.m_startTime = note.value(1);
    return link.isUp() ? std::optional(link) : std::nullopt;
}

std::optional<DialUpLink> DialUpLink::adopt(const QString& entry, qint64 processId)
{
    DialUpLink link;
    link.m_entry = entry;
    link.m_processId = processId;
    link.m_startTime = startTimeOf(processId);
    if (replaceFile(notePath(entry), QByteArray(QByteArray::number(processId) + ' ' + link.m_startTime)))
        return link;
    // Nobody could find the link again to hang it up.
    link.hangUp();
    return std::nullopt;
}

QString DialUpLink::logPath(const QString& entry)
{
    return joinPath(linkFolder(), toBareFileName(entry) + ".log");
}

bool DialUpLink::isUp() const
{
    return !m_startTime.isEmpty() && startTimeOf(m_processId) == m_startTime;
}

std::optional<DialUpAddresses> DialUpLink::addresses() const
{
    static const QRegularExpression report(R"(local +IP address ([\d.]+)\s+remote IP address ([\d.]+)\s)");
    const QRegularExpressionMatch match = report.match(log());
    if (!match.hasMatch() || !isUp())
        return std::nullopt;
    return DialUpAddresses{match.captured(1), match.captured(2)};
}

QString DialUpLink::log() const
{
    return QString::fromLocal8Bit(readOwnFile(logPath(m_entry)).value_or(QByteArray()));
}

void DialUpLink::hangUp() const
{
    if (isUp())
        terminateProcess(m_processId);
}

std::vector<DialUpLink> dialUpLinks()
{
    std::vector<DialUpLink> links;
    for (const QFileInfo& note :
         QDir(linkFolder()).entryInfoList({QString("*") + noteExtension}, QDir::Files, QDir::Name)) {
        if (const auto link = DialUpLink::find(note.completeBaseName()))
            links.push_back(*link);
    }
    return links;
}

} // namespace zek::net
