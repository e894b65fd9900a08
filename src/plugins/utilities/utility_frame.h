// The utility manager's window: the settings pages on tabs above the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"
#include "device_comms/results.h"
#include "plugins/utilities/block_fields.h"
#include "plugins/utilities/notify_settings.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace zek::keelson {
class cPlugInDocument;
}

namespace zek::toolhall {

class cCommPort;
class cUtilityCommView;
class cUtilityMgrRHSView;
class cUtilityRHSView;

/// Without a left-hand pane. Save and the two Cancels act on the active page, and only while no view is busy.
class cUtilityMgrFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cUtilityMgrFrame();
    ~cUtilityMgrFrame() override;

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

    /// Back up the current recorder's utility settings into its "Utilities.vru", and send them back from it. Each
    /// tells the user of a failure itself; true when it did all it set out to do.
    static bool SaveUtilities(QWidget* parent, keelson::cPlugInDocument* document);
    static bool RestoreUtilities(QWidget* parent, keelson::cPlugInDocument* document);

    /// The recorder's port settings, shared by the pages: read on first use, null when that read failed.
    cCommPort* GetCommPortSettings();

    // Notification settings, shared by the notification and port pages: read the first time they are asked for,
    // null while that fails.
    cNotify* GetNotifySettings();
    /// The shared copy as it stands, without reading the recorder; null when there is none.
    cNotify* notifySettingsHeld() const { return m_notify.get(); }
    /// 0xFFFF when none are held.
    linkwell::Result SetNotifySettings(linkwell::AccessCheck access = linkwell::AccessCheck::Apply);
    /// Sends the fields of these settings that `changes` marks over what the recorder holds now; only once the
    /// recorder has taken them does the shared copy change, to what it then holds, read back (what was sent, when
    /// that read fails). `readFailed`, if given, tells whether the read before the send failed, and nothing was
    /// sent.
    linkwell::Result sendNotifySettings(const cNotify& settings, cEditedFields<cNotify>& changes,
                                        bool* readFailed = nullptr,
                                        linkwell::AccessCheck access = linkwell::AccessCheck::Apply);
    /// The shared copy was switched off for want of a modem, and the recorder has not been told yet.
    bool isNotifyCorrectionUnsent() const { return m_notify && m_notifyCorrectionUnsent; }
    /// The recorder's notification settings have been changed behind the shared copy: the next ask reads them again.
    void forgetNotifySettings()
    {
        m_notify.reset();
        m_notifyCorrectionUnsent = false;
    }
    /// What the recorder's ports say of how it can call out; nothing when they cannot be read.
    std::optional<NotifyPorts> notifyPorts();

protected:
    /// The tabs follow Close as well.
    void EnableClose(bool enable) override;
    keelson::ViewClass CommandViewRTClass() const override;

private:
    QPointer<cUtilityRHSView> m_activePage;
    std::unique_ptr<cCommPort> m_commPort;
    bool m_saveEnabled = false;
    bool m_cancelEnabled = false;
    bool m_getFromIEDEnabled = false;
    std::unique_ptr<cNotify> m_notify;
    bool m_notifyCorrectionUnsent = false;
};

} // namespace zek::toolhall
