// The base of the one document that the console and all its plug-ins share.
#pragma once

#include "console_framework/core/ied_def.h"
#include "console_framework/core/ied_identification.h"
#include "console_framework/core/unit_ident.h"
#include "console_framework/core/update_hints.h"
#include "console_framework/core/version.h"
#include "platform/ui/document.h"

#include <array>
#include <optional>

namespace zek {
class OleDate;
}

namespace zek::keelson {

class cBridgedeckWorksheet;

/// Each plug-in runs at most once.
enum class PlugIn { ConfigMgr, RecordMgr, CDRMgr, TrendMgr, UtilityMgr, MeterView, ConfigView, EventList };
inline constexpr std::size_t plugInCount = 8;

/// Holds the device that the frames work on and the register of their frames. For the GUI thread only.
class cBridgedeckDocBase : public Document {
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
    bool isRunning(PlugIn plugIn) const { return slot(plugIn).running; }
    /// False only while the frame of a closed plug-in is being torn down.
    bool canLaunch(PlugIn plugIn) const { return isRunning(plugIn) || !frameOf(plugIn); }
    /// While the console is closing, the last frame to go makes the main-menu frame close.
    void DeRegisterFrame(const cBridgedeckWorksheet* frame);
    /// Asks every registered frame to close; true when there was one.
    bool CloseRegisteredFrames();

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

    /// The name of the device that the frames work on; empty for none.
    QString GetCurrentIED() const { return mCurrentIED.name; }
    cIEDDef GetcIEDDef() const { return mCurrentIED; }
    /// Where the current device's record and trend files lie.
    QString deviceFolder() const { return mCurrentIED.recordsFolder; }
    QString GetActiveIEDName() const { return mActiveIED.name; }
    cIEDDef GetActiveIED() const { return mActiveIED; }
    /// An unknown name leaves the active device as it was.
    void SetActiveIED(const QString& name) { mActiveIED.ReadFromRegistry(name); }

    QString GetCurrentConfigFilename() const { return mConfigFilename; }
    void SetCurrentConfigFilename(const QString& path) { mConfigFilename = path; }
    bool IsConfigFromIED() const { return mConfigFromIED; }

    // The cached record, or what its reader gives. Null when there is none; valid until the cache changes,
    // which any wait may bring about.
    const cVersion* GetIEDVersion();
    const sUnitIdent* GetUnitIdent();
    const sIED_Identification* GetIED_Identification();
    void SetIED_Identification(const sIED_Identification& identification) { mIEDIdentification = identification; }

    // 0 without a record, except for the required settings version, which is then 1.
    int GetCommVersion();
    int GetRequiredSettingsVersion();
    int GetIedGen();
    int GetSystemFreq();

    // What the console's own document gives meaning to.
    virtual bool IsIPAddressEnabled() const { return false; }
    virtual QString GetCurrentWorkingDir() const { return {}; }
    virtual void ParseFilename(const QString& path, QString& name, QString& folder) const;
    virtual void LaunchRecordMgr() {}
    virtual void LaunchTrendMgr() {}
    virtual void LaunchCDRMgr() {}
    virtual void LaunchConfigMgr(int /*mode*/) {}
    virtual void LaunchVoranConfigView(const QString& /*file*/, bool /*fromIED*/) {}
    virtual bool LaunchGraph(const QString& /*path*/, const QString& /*showName*/) { return false; }
    virtual const cVersion* ReadIEDVersion();
    virtual const sUnitIdent* ReadUnitIdent();
    virtual const sIED_Identification* ReadIED_Identification();
    virtual void UpdateAllViews(View* sender, const Hint& hint = {}) { Document::UpdateAllViews(sender, hint); }
    virtual QString GetRecordType(std::uint16_t /*version*/, std::uint16_t /*type*/) const { return {}; }
    virtual QStringList GetTrendList() { return {}; }
    virtual QStringList GetEventList() { return {}; }
    virtual std::optional<QStringList> GetTrendEventList(const QString& path, const OleDate& from, const OleDate& to);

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

    std::array<Slot, plugInCount> m_slots;
    QString m_title = "No IED Selected";
};

} // namespace zek::keelson
