// Skiffer: the server that owns every link from this computer to a recorder.
#include "comm_server/command.h"
#include "platform/core/desktop.h"
#include "platform/core/prompts.h"
#include "platform/core/wait.h"
#include "platform/net/peer_user.h"
#include "platform/net/ports.h"
#include "platform/net/tcp_connection.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int majorVersion = 2;
constexpr int minorVersion = 1;
/// Descriptors that links to recorders leave free, so that the clients can still be accepted and told why.
constexpr int descriptorsForClients = 16;
/// The exit status of a Skiffer whose port variables name no port.
constexpr int badPortSetting = 2;
/// The exit status of a Skiffer that cannot tell its user's programs from others', as KillSkiffer's for that.
constexpr int cannotTellUsers = 3;

void printBanner()
{
    std::printf("Skiffer v%di%d %s\n", majorVersion, minorVersion, "LX");
    std::printf("Communications server for VORAN recorders\nZEK\n\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zek;

    const QCoreApplication application(argc, argv);
    printBanner();
    raiseProcessPriority(QCoreApplication::applicationPid());

    if (const QString fault = net::portVariableFault(); !fault.isEmpty()) {
        std::fprintf(stderr, "Skiffer: %s.\n", qPrintable(fault));
        return badPortSetting;
    }
    // It would refuse every client, its user's own among them, and none could stop it.
    if (const std::error_code failure = net::peerLookupFailure()) {
        std::fprintf(stderr, "Skiffer: cannot tell its user's programs from other users': %s\n",
                     failure.message().c_str());
        return cannotTellUsers;
    }
    net::TcpConnection::setDescriptorReserve(descriptorsForClients);
    skiffer::cCommand listener;
    if (!listener.isListening()) {
        // Most likely another Skiffer has the port, and the clients will use that one.
        prompts::beep();
        zek::pause(5s);
        return 0;
    }
    QObject::connect(&listener, &skiffer::cCommand::quitRequested, [] { std::_Exit(0); });
    return QCoreApplication::exec();
}
