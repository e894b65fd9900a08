#include "support/running_skiffer.h"

#include "platform/core/desktop.h"
#include "platform/core/profile.h"
#include "platform/net/phonebook.h"
#include "platform/net/ports.h"
#include "platform/net/tcp_connection.h"
#include "support/own_process_group.h"
#include "support/sandbox.h"

#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

#include <sys/resource.h>

namespace zek::test {

namespace {

constexpr char standInDialProgram[] = R"(
printf %s "$3" > "$(dirname "$0")/dialled"
echo "Serial port initialized."
case "$3" in
busy) echo "Connect script failed"; exit 8 ;;
slow) exec sleep 600 ;;
esac
echo "Serial connection established."
echo "Connect: ppp0 <--> /dev/ttyS0"
echo "local  IP address $1"
echo "remote IP address $2"
exec sleep 600
)";

/// Another user's Skiffer on the port does not count.
bool isListening()
{
    net::TcpConnection probe;
    return probe.openOwnAndWait(net::skifferPort(), 5s);
}

} // namespace

RunningSkiffer::RunningSkiffer(int descriptorLimit)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Tests stop it, to play a server that hangs.
    m_process.setChildProcessModifier([descriptorLimit] {
        runInOwnProcessGroup();
        if (descriptorLimit > 0) {
            const rlimit limit{rlim_t(descriptorLimit), rlim_t(descriptorLimit)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
    m_process.start(siblingProgram("Skiffer"), {"-d"});
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!isListening()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Skiffer does not listen");
        QThread::msleep(5);
    }
}

RunningSkiffer::~RunningSkiffer()
{
    m_process.kill();
    m_process.waitForFinished();
}

void addStandInDialEntry(const QString& entry, const QString& remoteAddress, const QString& localAddress)
{
    const QString script = sandbox().write("dial.sh", standInDialProgram);
    Profile phonebook = Profile::load(net::phonebookPath()).value_or(Profile());
    phonebook.set(entry, "Program", "/bin/sh");
    phonebook.set(entry, "Arguments", QString("\"%1\" %2 %3").arg(script, localAddress, remoteAddress));
    if (const Status saved = phonebook.save(net::phonebookPath()); !saved)
        throw std::runtime_error(saved.error.toStdString());
}

} // namespace zek::test
