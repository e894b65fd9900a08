// The utility manager's window: the settings pages on tabs above the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

#include <QPointer>

#include <cstdint>
#include <memory>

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

    /// Presses Close.
    void IssueCloseCommand() override;

    /// Back up the current recorder's utility settings into its "Utilities.vru", and send them back from it. Each
    /// tells the user of a failure itself; true when it did all it set out to do.
    static bool SaveUtilities(QWidget* parent, keelson::cPlugInDocument* document);
    static bool RestoreUtilities(QWidget* parent, keelson::cPlugInDocument* document);

    /// The recorder's port settings, shared by the pages: read on first use, null when that read failed.
    cCommPort* GetCommPortSettings();
    /// Sends the shared copy; 0xFFFF when there is none.
    std::uint16_t SetCommPortSettings();

protected:
    void EnableClose(bool enable) override;
    keelson::ViewClass CommandViewRTClass() const override;

private:
    QPointer<cUtilityRHSView> m_activePage;
    std::unique_ptr<cCommPort> m_commPort;
    bool m_saveEnabled = false;
    bool m_cancelEnabled = false;
    bool m_getFromIEDEnabled = false;
};

} // namespace zek::toolhall
