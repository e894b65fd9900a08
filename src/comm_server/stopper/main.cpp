// KillSkiffer: tells the user's running Skiffer to quit. Its exit status says what it found, for scripts: 0 when
// the server has ended, 1 when none of the user's was running, 2 when the one on the port is another user's, 3 when
// whose it is cannot be told, 4 when it was told but has not ended, 5 when a port variable names no port.
#include "comm_server/command_port.h"
#include "platform/net/ports.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using zek::skiffer::cCommandPort;
    const QCoreApplication application(argc, argv);
    constexpr int badPortSetting = 5;
    if (const QString fault = zek::net::portVariableFault(); !fault.isEmpty()) {
        std::fprintf(stderr, "KillSkiffer: %s.\n", qPrintable(fault));
        return badPortSetting;
    }
    const cCommandPort::StopOutcome outcome = cCommandPort::stopServer();
    if (outcome != cCommandPort::StopOutcome::Stopped)
        std::fprintf(stderr, "KillSkiffer: %s\n", qPrintable(cCommandPort::describe(outcome)));
    return int(outcome);
}
