// Connecting, disconnecting, and the notices that end a link.
#include "console/devices/select_ied_child.h"

#include "console/bridgedeck_frame.h"
#include "console/main_menu/main_menu_frame.h"
#include "console/main_menu/main_menu_lhs_view.h"
#include "console/system_doc.h"
#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/link/comm_base.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"

#include <QApplication>
#include <QPushButton>

namespace zek::bridgedeck {

using keelson::ConsoleNotice;

namespace {

/// Lets the recorder and the line settle before the server goes.
constexpr Milliseconds pauseBeforeExit = 1500ms;
constexpr int rebootSeconds = 35;

struct Reboot {
    ConsoleNotice notice;
    const char* title;
    const char* change;
};

constexpr Reboot reboots[] = {
    {ConsoleNotice::SampleRateChanged, "Sample Rate Change Notification", "sample rate"},
    {ConsoleNotice::UtilitiesChanged, "Utilities Change Notification", "Utilities"},
    {ConsoleNotice::CooperativeModeChanged, "Cooperative Mode Change Notification", "Cooperative Mode"},
};

void awaitReboot(const Reboot& reboot, QWidget* parent)
{
    keelson::cProgressDlg progress(parent, reboot.title,
                                   format("VORAN is rebooting due to change in %s, please wait...", reboot.change),
                                   rebootSeconds);
    progress.findChild<QPushButton*>("cancel")->hide();
    for (int second = 0; second < rebootSeconds; ++second) {
        progress.SetProgress(second);
        zek::pause(1s);
    }
    progress.EndDialog();
    prompts::warn(format("VORAN is disconnected due to change in %s, please reconnect...", reboot.change),
                  "VORAN is Disconnected");
}

} // namespace

void cSelectIEDChild::connectDevice()
{
    const Busy busy(*this);
    // An exit that a frame held up is given up by connecting again.
    cSystemDoc::m_bClosing = false;
    m_link.open(m_def, linkDisplay());
    announceLinkState();
}

void cSelectIEDChild::disconnectDevice()
{
    const Busy busy(*this);
    m_link.close();
    announceLinkState();
}

void cSelectIEDChild::announceLinkState()
{
    // What waited was about the link before: a new one starts with a clean slate.
    m_waitingNotice.reset();
    m_lostLinkRetry.stop();
    const bool connected = IsDeviceConnected();
    frame().managerTree().RefreshTree(connected);
    if (!cSystemDoc::m_bClosing)
        cSystemDoc::get().UpdateAllViews(nullptr, connected ? keelson::HintConnected : keelson::HintDisconnected);
    showCurrentDevice();
    frame().mainWindow().SetConnectionText(connected ? "Connected" : "Not Connected");
}

void cSelectIEDChild::customEvent(QEvent* event)
{
    if (event->type() == keelson::ConsoleNoticeEvent::eventType)
        OnConsoleNotice(static_cast<keelson::ConsoleNoticeEvent*>(event)->notice);
}

void cSelectIEDChild::OnConsoleNotice(ConsoleNotice notice)
{
    if (!IsDeviceConnected())
        return;
    if (isBusy()) {
        // The first one counts: a recorder that reboots also drops its link.
        m_waitingNotice = m_waitingNotice.value_or(notice);
        return;
    }
    // The question would cover a box that tells what found the link dead, such as a failed command's, or come
    // before the box of a request that is still running and tells how it ended: it waits for both.
    if (notice == ConsoleNotice::LinkLost && (QApplication::activeModalWidget() || anyBusy())) {
        if (!m_lostLinkRetry.isActive())
            m_lostLinkRetry.start();
        return;
    }

    const Busy busy(*this);
    disconnectDevice();
    if (notice == ConsoleNotice::DisconnectBeforeExit) {
        zek::pause(pauseBeforeExit);
    } else if (notice == ConsoleNotice::LinkLost) {
        // A user who has asked to exit is not offered the link again.
        if (!frame().mainWindow().isExitWaiting() &&
            prompts::confirm("The Connection to the IED was lost, do you wish to reconnect?", "Connection Lost..."))
            connectDevice();
    } else if (const auto* reboot = std::ranges::find(reboots, notice, &Reboot::notice); reboot != std::end(reboots)) {
        awaitReboot(*reboot, window());
    }
}

void cSelectIEDChild::OnDestroy()
{
    linkwell::cCommBase::SetUnansweredHandler({});
    if (IsDeviceConnected())
        m_link.close();
}

} // namespace zek::bridgedeck
