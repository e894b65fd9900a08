#include "plugins/record_manager/auto_print.h"

#include "autorun_server/auto_run_interface.h"

#include <QFileInfo>

namespace zek::stackroom {

namespace {

using autorun::IAutoRun;

void withServer(const std::function<void(IAutoRun&)>& use)
{
    try {
        use(*automation::create<IAutoRun>(IAutoRun::progId));
    } catch (const automation::Error&) {
        // Nobody may be at the screen, and polling must go on.
    }
}

} // namespace

void SetAutoprintFlag(bool on)
{
    withServer([on](IAutoRun& server) { server.EnableAutoRun(on); });
}

void queueForPrinting(const QString& path)
{
    withServer([&](IAutoRun& server) {
        server.AddRecordToRegistry(path, QFileInfo(path).completeBaseName());
        server.StartAutoRun();
    });
}

} // namespace zek::stackroom
