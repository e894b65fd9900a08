// The utility manager's window: the settings pages on tabs above the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

#include "device_comms/results.h"
#include "plugins/utilities/notify_settings.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace zek::toolhall {

class cUtilityCommView;
class cUtilityMgrRHSView;
class cUtilityRHSView;

/// Without a left-hand pane. Save and the two Cancels act on the active page, and only while no view is busy.
class cUtilityMgrFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cUtilityMgrFrame();

    // Null once the frame has closed.
    cUtilityMgrRHSView* tabView() const;
    cUtilityCommView* commandBar() const;
    cUtilityRHSView* activePage() const;

    // The pages' say in the bar's buttons; kept while the bar does not exist yet.
    void CmdEnableSave(bool on);
    void CmdEnableCancel(bool on);
    void CmdEnableGetFromIED(bool on);
    bool IsSaveEnabled() const { return m_saveEnabled; }
    bool IsCancelEnabled() const { return m_cancelEnabled; }
    bool IsGetFromIEDEnabled() const { return m_getFromIEDEnabled; }

    /// The frame's commands; each acts on the active page when enabled and no view is busy.
    void OnSettingsSave();
    void OnSettingsCancel();
    void OnSettingsRestorefromied();

    void OnActivateTab(cUtilityRHSView* page);

    /// Presses Close.
    void IssueCloseCommand() override;

    // Notification settings, shared by the notification and port pages: read the first time they are asked for,
    // null while that fails.
    cNotify* GetNotifySettings();
    /// 0xFFFF when none are held.
    linkwell::Result SetNotifySettings(linkwell::AccessCheck access = linkwell::AccessCheck::Apply);
    /// What the recorder's ports say of how it can call out; nothing when they cannot be read.
    std::optional<NotifyPorts> notifyPorts();

protected:
    void EnableClose(bool enable) override;
    keelson::ViewClass CommandViewRTClass() const override;

private:
    QPointer<cUtilityRHSView> m_activePage;
    bool m_saveEnabled = false;
    bool m_cancelEnabled = false;
    bool m_getFromIEDEnabled = false;
    std::unique_ptr<cNotify> m_notify;
};

} // namespace zek::toolhall
