#include "device_comms/link/system_doc.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/link/comm_base.h"

#include <utility>

namespace zek::linkwell {

using keelson::cBridgedeckDocBase;

cBridgedeckDocBase* cCommBase::GetSystemDoc()
{
    return cBridgedeckDocBase::instance();
}

int cCommBase::commVersion()
{
    return GetSystemDoc() ? GetSystemDoc()->GetCommVersion() : 0;
}

void updateViews(keelson::UpdateHint hint)
{
    if (cBridgedeckDocBase* document = cCommBase::GetSystemDoc(); document && !cBridgedeckDocBase::m_bClosing)
        document->UpdateAllViews(nullptr, Hint{hint});
}

DisconnectRequests takeDisconnectRequests()
{
    cBridgedeckDocBase* document = cCommBase::GetSystemDoc();
    if (!document)
        return {};
    return {std::exchange(document->mSaveToBaseMemory, false), std::exchange(document->mSafeShutdown, false),
            document->GetCurrentIED()};
}

} // namespace zek::linkwell
