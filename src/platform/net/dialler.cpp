#include "platform/net/dialler.h"

#include "platform/core/wait.h"
#include "platform/net/phonebook.h"

#include <QProcess>

namespace zek::net {

namespace {

struct Milestone {
    const char* words;
    DialState state;
};

constexpr Milestone milestones[] = {
    {"Serial port initialized", DialState::ConnectDevice},
    {"Serial connection established", DialState::AllDevicesConnected},
    {"Connect: ", DialState::StartAuthentication},
    {"authentication succeeded", DialState::Authenticated},
    {"remote IP address", DialState::Connected},
};

} // namespace

Dialler::Dialler(QObject* parent) : QObject(parent)
{
    m_poll.setInterval(25ms);
    connect(&m_poll, &QTimer::timeout, this, &Dialler::readProgress);
}

int Dialler::dial(const QString& entry, const QString& number)
{
    const auto command = dialCommand(entry, number);
    if (!command)
        return dial_error::EntryNotFound;
    if (DialUpLink::find(entry))
        return dial_error::PortAlreadyOpen;

    // The output goes to a file because a pipe would end with this process, and the link with it.
    const QString log = DialUpLink::logPath(entry);
    QFile::remove(log);
    QProcess process;
    process.setProgram(command->program);
    process.setArguments(command->arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(log, QIODevice::Append);
    process.setStandardErrorFile(log, QIODevice::Append);
    qint64 processId = 0;
    if (process.startDetached(&processId))
        m_link = DialUpLink::adopt(entry, processId);
    if (!m_link)
        return dial_error::CannotStart;
    m_poll.start();
    return dial_error::None;
}

void Dialler::readProgress()
{
    // In this order, so that the last words of a program that has ended are in the log.
    const bool running = m_link->isUp();
    QString log = m_link->log();
    if (running)
        log.truncate(log.lastIndexOf('\n') + 1);

    DialState reached = DialState::OpenPort;
    for (const Milestone& milestone : milestones) {
        if (log.contains(milestone.words) && (running || milestone.state != DialState::Connected))
            reached = milestone.state;
    }
    if (!running || reached == DialState::Connected)
        m_poll.stop();
    while (m_nextState <= int(reached))
        emit progressed(DialState(m_nextState++));
    if (!running)
        emit failed(log.trimmed().section('\n', -1).trimmed());
}

} // namespace zek::net
