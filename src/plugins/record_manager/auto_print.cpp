#include "plugins/record_manager/auto_print.h"

#include "autorun_server/auto_run_interface.h"
#include "platform/core/prompts.h"
#include "plugins/record_list/local_records.h"

#include <QFileInfo>

#include <utility>

namespace zek::stackroom {

namespace {

using autorun::IAutoRun;

/// A viewer that does not answer is told of once, not at every poll, until it has taken a print run again.
bool toldOfSilence = false;

/// What a viewer that is there but does not answer said; empty when the calls were made, or there is no server to
/// make them, as polling must go on without one.
QString withServer(const std::function<void(IAutoRun&)>& use)
{
    try {
        use(*automation::create<IAutoRun>(IAutoRun::progId));
    } catch (const automation::NoAnswer& silence) {
        return silence.text();
    } catch (const automation::Error&) {
    }
    return {};
}

} // namespace

void SetAutoprintFlag(bool on)
{
    // The switch is the server's own, and reaches no viewer.
    withServer([on](IAutoRun& server) { server.EnableAutoRun(on); });
}

void queueForPrinting(const QString& path)
{
    const QString showName = QFileInfo(path).completeBaseName();
    const QString silence = withServer([&](IAutoRun& server) {
        server.AddRecordToRegistry(path, showName);
        server.StartAutoRun();
    });
    if (silence.isEmpty())
        toldOfSilence = false;
    else if (!std::exchange(toldOfSilence, true))
        prompts::error(QStringLiteral("The printing of %1 was not started. %2").arg(showName, silence),
                       recordManagerCaption);
}

} // namespace zek::stackroom
