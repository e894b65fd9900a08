// Bridgedeck: the console from which recorders are reached.
#include "console/bridgedeck_app.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    const zek::Application application(argc, argv, "Bridgedeck");
    zek::bridgedeck::cBridgedeckApp console(zek::bridgedeck::installedPlugIns());
    return console.start(QCoreApplication::arguments().mid(1)) ? QCoreApplication::exec() : 0;
}
