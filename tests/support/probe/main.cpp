// The other process of the platform layer's tests.
//   probe -Embedding          serves "Test.Remote"
//   probe PREFIX COUNT        writes COUNT registry values named PREFIX0, PREFIX1...
#include "platform/core/automation/automation_server.h"
#include "platform/core/registry/registry.h"
#include "support/probe/probe_object.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    if (arguments.value(1) == zek::automation::embeddingArgument) {
        zek::test::ProbeObject object;
        zek::automation::Server server("Test.Remote");
        server.serve(object);
        return server.isOwner() ? QCoreApplication::exec() : 0;
    }
    for (int i = 0; i < arguments.value(2).toInt(); ++i) {
        if (!zek::RegistryKey::user("Shared").setNumber(arguments.value(1) + QString::number(i), i))
            return 1;
    }
    return 0;
}
