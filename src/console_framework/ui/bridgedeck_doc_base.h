// The base of the one document that the console and all its plug-ins share.
#pragma once

#include "console_framework/ui/plug_in_document.h"
#include "platform/ui/document.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace zek::keelson {

class cBridgedeckWorksheet;

/// Holds the device that the frames work on and the register of their frames. For the GUI thread only.
///
/// Plug-ins see it only as a `cPlugInDocument`. The rest, its fields included, is the console's: its launch
/// registers a plug-in's frame, and a worksheet's destruction deregisters it.
class cBridgedeckDocBase : public Document, public cPlugInDocument {
public:
    cBridgedeckDocBase();
    ~cBridgedeckDocBase() override;

    /// The program's document, from its construction to its destruction; else null.
    static cBridgedeckDocBase* instance();

    QString GetTitle() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    // The register of frames. A frame registers when it is made and deregisters when it is destroyed; its
    // plug-in runs from its launch until its views close.
    void registerFrame(PlugIn plugIn, cBridgedeckWorksheet* frame) { slot(plugIn).frame = frame; }
    cBridgedeckWorksheet* frameOf(PlugIn plugIn) const { return slot(plugIn).frame; }
    void setRunning(PlugIn plugIn, bool running) { slot(plugIn).running = running; }
    bool isRunning(PlugIn plugIn) const override { return slot(plugIn).running; }
    bool canLaunch(PlugIn plugIn) const override { return isRunning(plugIn) || !frameOf(plugIn); }
    /// While the console is closing, the last frame to go makes the main-menu frame close.
    void DeRegisterFrame(const cBridgedeckWorksheet* frame);
    /// Asks every registered frame to close; true when there was one.
    bool CloseRegisteredFrames();
    /// Has every registered frame ask about its unsaved edits while `linkLive` holds; false when one keeps the
    /// console open.
    bool AskToSaveBeforeExit(const std::function<bool()>& linkLive);
    /// Whether an open frame holds a typing that its field refused, which keeps the console open.
    bool AnyFrameHoldsRefusedEdit();

    void RegisterConfigMgrFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::ConfigMgr, frame); }
    void RegisterRcdMgrFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::RecordMgr, frame); }
    void RegisterCDRMgrFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::CDRMgr, frame); }
    void RegisterTrendMgrFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::TrendMgr, frame); }
    void RegisterUtilityFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::UtilityMgr, frame); }
    void RegisterMeterFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::MeterView, frame); }
    void RegisterConfigFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::ConfigView, frame); }
    void RegisterEventListFrame(cBridgedeckWorksheet* frame) { registerFrame(PlugIn::EventList, frame); }

    bool IsRunningConfigMgr() const { return isRunning(PlugIn::ConfigMgr); }
    bool IsRunningRcdMgr() const { return isRunning(PlugIn::RecordMgr); }
    bool IsRunningCDRMgr() const { return isRunning(PlugIn::CDRMgr); }
    bool IsRunningTrendMgr() const { return isRunning(PlugIn::TrendMgr); }
    bool IsRunningUtilityMgr() const { return isRunning(PlugIn::UtilityMgr); }
    bool IsRunningVoranMeterView() const { return isRunning(PlugIn::MeterView); }
    bool IsRunningVoranConfigView() const { return isRunning(PlugIn::ConfigView); }
    bool IsRunningEventList() const { return isRunning(PlugIn::EventList); }

    bool CanLaunchConfigMgr() const { return canLaunch(PlugIn::ConfigMgr); }
    bool CanLaunchRecordMgr() const { return canLaunch(PlugIn::RecordMgr); }
    bool CanLaunchCDRMgr() const { return canLaunch(PlugIn::CDRMgr); }
    bool CanLaunchTrendMgr() const { return canLaunch(PlugIn::TrendMgr); }
    bool CanLaunchUtilityMgr() const { return canLaunch(PlugIn::UtilityMgr); }
    bool CanLaunchVoranMeterView() const { return canLaunch(PlugIn::MeterView); }
    bool CanLaunchEventListView() const { return canLaunch(PlugIn::EventList); }

    void ClosingConfigMgr() { setRunning(PlugIn::ConfigMgr, false); }
    void ClosingRecordMgr() { setRunning(PlugIn::RecordMgr, false); }
    void ClosingCDRMgr() { setRunning(PlugIn::CDRMgr, false); }
    void ClosingTrendMgr() { setRunning(PlugIn::TrendMgr, false); }
    void ClosingUtilityMgr() { setRunning(PlugIn::UtilityMgr, false); }
    void ClosingVoranMeterView() { setRunning(PlugIn::MeterView, false); }
    void ClosingVoranConfigView() { setRunning(PlugIn::ConfigView, false); }
    void ClosingEventListView() { setRunning(PlugIn::EventList, false); }

    QString GetCurrentIED() const override { return mCurrentIED.name; }
    cIEDDef GetcIEDDef() const override { return mCurrentIED; }
    QString deviceFolder() const override { return mCurrentIED.recordsFolder; }
    bool IsConnected() const override { return mConnected; }
    QString GetActiveIEDName() const { return mActiveIED.name; }
    cIEDDef GetActiveIED() const { return mActiveIED; }
    /// An unknown name leaves the active device as it was.
    void SetActiveIED(const QString& name) { mActiveIED.ReadFromRegistry(name); }

    QString GetCurrentConfigFilename() const override { return mConfigFilename; }
    void SetCurrentConfigFilename(const QString& path) override { mConfigFilename = path; }
    bool IsConfigFromIED() const override { return mConfigFromIED; }
    int launchMode() const override { return mLaunchMode; }

    // The cached record, or what its reader gives.
    const cVersion* GetIEDVersion() override;
    const sUnitIdent* GetUnitIdent() override;
    const sIED_Identification* GetIED_Identification() override;
    void SetIED_Identification(const sIED_Identification& identification) { mIEDIdentification = identification; }

    int GetCommVersion() override;
    int GetRequiredSettingsVersion() override;
    int GetIedGen() override;
    int GetSystemFreq() override;

    void requestSaveToBaseMemory() override { mSaveToBaseMemory = true; }
    void requestSafeShutdown() override { mSafeShutdown = true; }
    void cancelSafeShutdown() override { mSafeShutdown = false; }

    // What the console's own document gives meaning to.
    bool IsIPAddressEnabled() const override { return false; }
    QString GetCurrentWorkingDir() const override { return {}; }
    virtual void ParseFilename(const QString& path, QString& name, QString& folder) const;
    void LaunchRecordMgr() override {}
    void LaunchTrendMgr() override {}
    void LaunchCDRMgr() override {}
    void LaunchConfigMgr(int /*mode*/) override {}
    void LaunchVoranConfigView(const QString& /*file*/, bool /*fromIED*/) override {}
    bool LaunchGraph(const QString& /*path*/, const QString& /*showName*/) override { return false; }
    virtual const cVersion* ReadIEDVersion();
    virtual const sUnitIdent* ReadUnitIdent();
    virtual const sIED_Identification* ReadIED_Identification();
    void UpdateAllViews(View* sender, const Hint& hint = {}) override { Document::UpdateAllViews(sender, hint); }
    QString GetRecordType(std::uint16_t /*version*/, std::uint16_t /*type*/) const override { return {}; }
    QStringList GetTrendList() override { return {}; }
    QStringList GetEventList() override { return {}; }
    std::optional<QStringList> GetTrendEventList(const QString& path, const OleDate& from, const OleDate& to) override;

    /// Set by the console once its main window exists; until then no frame is asked to close.
    static cBridgedeckWorksheet* mMainMenuFrame;
    /// Set while the console closes.
    static bool m_bClosing;

    cIEDDef mActiveIED;  ///< Chosen in the device list.
    cIEDDef mCurrentIED; ///< The one that the frames work on.
    bool mConnected = false;

    QString mConfigFilename;
    bool mConfigFromIED = false;
    int mLaunchMode = 0; ///< Given to the configuration manager at its launch.
    bool mRelaunchConfigView = false;

    bool mSaveToBaseMemory = false; ///< Carried out and cleared at the next disconnect.
    bool mSafeShutdown = false;     ///< Likewise.
    bool mSettingsSaved = false;    ///< A utility page has saved settings to the recorder.

    std::optional<cVersion> mIEDVersion;
    std::optional<sUnitIdent> mUnitIdent;
    std::optional<sIED_Identification> mIEDIdentification;

private:
    struct Slot {
        cBridgedeckWorksheet* frame = nullptr;
        bool running = false;
    };

    Slot& slot(PlugIn plugIn) { return m_slots[std::size_t(plugIn)]; }
    const Slot& slot(PlugIn plugIn) const { return m_slots[std::size_t(plugIn)]; }

    std::vector<QPointer<cBridgedeckWorksheet>> registeredFrames() const;

    std::array<Slot, plugInCount> m_slots;
    QString m_title = "No IED Selected";
};

} // namespace zek::keelson
