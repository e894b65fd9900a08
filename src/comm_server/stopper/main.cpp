// KillSkiffer: tells a running Skiffer to quit.
#include "comm_server/command_port.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    zek::skiffer::cCommandPort::stopServer();
    return 0;
}
