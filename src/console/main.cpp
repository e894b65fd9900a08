// Bridgedeck: the console from which recorders are reached.
#include "console/bridgedeck_app.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/net/ports.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    const zek::Application application(argc, argv, "Bridgedeck");
    // Every link would go to a port that the user did not ask for; or the console could not tell a running one, nor
    // find its own Skiffer.
    const QString portFault = zek::net::portVariableFault();
    const QString fault = portFault.isEmpty() ? zek::runtimeFolderFault() : portFault + '.';
    if (!fault.isEmpty()) {
        zek::prompts::show({.text = fault, .icon = zek::prompts::Icon::Error});
        return 1;
    }
    zek::bridgedeck::cBridgedeckApp console(zek::bridgedeck::installedPlugIns());
    const std::optional<int> ended = console.start(QCoreApplication::arguments().mid(1));
    return ended ? *ended : QCoreApplication::exec();
}
