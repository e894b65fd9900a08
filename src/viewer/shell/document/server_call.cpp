#include "viewer/shell/document/server_call.h"

#include "platform/core/prompts.h"

namespace zek::sarvex {

void callServer(std::unique_ptr<automation::Object>& server, const QString& progId, const QVariantList& arguments,
                const QString& missingText)
{
    constexpr int firstMethod = 1;
    try {
        if (!server)
            server = automation::create(progId);
        server->invoke(firstMethod, arguments);
    } catch (const std::exception& failure) {
        if (server)
            qWarning("%s: %s", qPrintable(progId), failure.what());
        else
            prompts::warn(missingText);
    }
}

} // namespace zek::sarvex
