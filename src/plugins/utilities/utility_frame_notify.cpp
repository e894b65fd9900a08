// The frame's share of the notification settings.
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_config.h"
#include "plugins/utilities/comm_port.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

namespace zek::toolhall {

cNotify* cUtilityMgrFrame::GetNotifySettings()
{
    if (m_notify)
        return m_notify.get();
    auto notify = std::make_unique<cNotify>();
    keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
    if (notify->ReadFromIED(document) != linkwell::result::Ok)
        return nullptr;
    m_notify = std::move(notify);

    // Notification by modem needs one. The correction goes to the recorder only on a link that already holds the
    // level for it; else it goes with the next save.
    const std::optional<NotifyPorts> ports = notifyPorts();
    if (ports && !ports->modem && !ports->modemInstalled && m_notify->connectionMode == cNotify::Modem) {
        m_notify->connectionMode = cNotify::DoNotConnect;
        m_notifyCorrectionUnsent = true;
        linkwell::cIEDconfig service(document ? document->GetCurrentIED() : QString());
        if (service.IsConnected() && service.HoldsSecurityLevel(linkwell::eSecurityLevel::Change))
            SetNotifySettings(linkwell::AccessCheck::Skip);
    }
    return m_notify.get();
}

linkwell::Result cUtilityMgrFrame::SetNotifySettings(linkwell::AccessCheck access)
{
    if (!m_notify)
        return 0xFFFF;
    const linkwell::Result status = m_notify->WriteToIED(keelson::PaneView::GetDocument(), access);
    if (status == linkwell::result::Ok)
        m_notifyCorrectionUnsent = false;
    return status;
}

linkwell::Result cUtilityMgrFrame::sendNotifySettings(const cNotify& settings, cEditedFields<cNotify>& changes,
                                                      bool* readFailed, linkwell::AccessCheck access)
{
    if (!m_notify)
        return 0xFFFF;
    const QPointer<cUtilityMgrFrame> self(this);
    // Only the caller's changes are its to send, even back to what the frame's copy holds: the rest goes as the
    // recorder holds it now, since a save left in doubt leaves that copy behind. A correction not sent yet counts as a
    // change.
    cNotify sent;
    if (const linkwell::Result read = sent.ReadFromIED(keelson::PaneView::GetDocument());
        read != linkwell::result::Ok) {
        if (readFailed)
            *readFailed = true;
        return read;
    }
    if (!self || !m_notify)
        return linkwell::result::Failed;
    changes.layOver(sent, settings);
    if (m_notifyCorrectionUnsent)
        sent.connectionMode = settings.connectionMode;
    const linkwell::Result status = sent.WriteToIED(keelson::PaneView::GetDocument(), access);
    if (!self || !m_notify || status != linkwell::result::Ok)
        return status;
    m_notifyCorrectionUnsent = false;
    // The copy is what the recorder holds once it has taken them, read back; when that read fails, what it took.
    cNotify held;
    const bool readBack = held.ReadFromIED(keelson::PaneView::GetDocument()) == linkwell::result::Ok;
    if (self && m_notify)
        *m_notify = readBack ? held : sent;
    return status;
}

std::optional<NotifyPorts> cUtilityMgrFrame::notifyPorts()
{
    const cCommPort* ports = GetCommPortSettings();
    if (!ports)
        return std::nullopt;
    return NotifyPorts{.modem = ports->MODEM != 0,
                       .modemInstalled = ports->MODEMINSTALLED != 0,
                       .lanInstalled = ports->LANINSTALLED != 0,
                       .pmuMode = ports->m_nPMUMode};
}

} // namespace zek::toolhall
