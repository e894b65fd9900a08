// What a plug-in may ask of, and tell, the one document that it shares with the console and the other plug-ins.
#pragma once

#include "console_framework/core/ied_def.h"
#include "console_framework/core/ied_identification.h"
#include "console_framework/core/unit_ident.h"
#include "console_framework/core/update_hints.h"
#include "console_framework/core/version.h"

#include <QStringList>

#include <optional>

namespace zek {
class Hint;
class OleDate;
class View;
} // namespace zek

namespace zek::keelson {

/// Each plug-in runs at most once.
enum class PlugIn { ConfigMgr, RecordMgr, CDRMgr, TrendMgr, UtilityMgr, MeterView, ConfigView, EventList };
inline constexpr std::size_t plugInCount = 8;

/// A plug-in's views reach it through `PaneView::GetDocument()`. Everything else of the document (its register of
/// frames, the devices' definitions, the cached records) belongs to the console. For the GUI thread only; any call
/// that talks to the recorder may wait, and so may let hints through.
class cPlugInDocument {
public:
    // The device that the frames work on.
    /// Its name; empty for none.
    virtual QString GetCurrentIED() const = 0;
    /// A copy of its definition.
    virtual cIEDDef GetcIEDDef() const = 0;
    /// Where its record and trend files lie.
    virtual QString deviceFolder() const = 0;
    /// Whether the console holds a connection to it; hints 300 and 301 tell of each change.
    virtual bool IsConnected() const = 0;

    // What the recorder says of itself, cached while connected. Null when there is none; valid until the cache
    // changes, which any wait may bring about.
    virtual const cVersion* GetIEDVersion() = 0;
    virtual const sUnitIdent* GetUnitIdent() = 0;
    virtual const sIED_Identification* GetIED_Identification() = 0;
    // 0 without a record, except for the required settings version, which is then 1.
    virtual int GetCommVersion() = 0;
    virtual int GetRequiredSettingsVersion() = 0;
    virtual int GetIedGen() = 0;
    virtual int GetSystemFreq() = 0;

    // The configuration file that the configuration tools have open.
    virtual QString GetCurrentConfigFilename() const = 0;
    virtual void SetCurrentConfigFilename(const QString& path) = 0;
    /// Whether it came from the recorder rather than from a file.
    virtual bool IsConfigFromIED() const = 0;
    /// What the configuration manager was launched for.
    virtual int launchMode() const = 0;

    // Launches. Each does nothing without a current device; an open plug-in is brought to the front.
    virtual void LaunchRecordMgr() = 0;
    virtual void LaunchTrendMgr() = 0;
    virtual void LaunchCDRMgr() = 0;
    virtual void LaunchConfigMgr(int mode) = 0;
    virtual void LaunchVoranConfigView(const QString& file, bool fromIED) = 0;
    /// Shows a record in the viewer; false when the viewer cannot be reached.
    virtual bool LaunchGraph(const QString& path, const QString& showName) = 0;
    /// From its launch until its frame closes.
    virtual bool isRunning(PlugIn plugIn) const = 0;
    /// False only while the frame of a closed plug-in is being torn down.
    virtual bool canLaunch(PlugIn plugIn) const = 0;

    // Requests that the next disconnect carries out, and then clears.
    virtual void requestSaveToBaseMemory() = 0;
    virtual void requestSafeShutdown() = 0;
    /// Set while the console closes: no hint is sent then, and work that only refreshes a view may be skipped.
    static bool isClosing();

    /// Sends a hint to every view of every frame, the sender's included.
    virtual void UpdateAllViews(View* sender, const Hint& hint) = 0;

    // Names and files that the console knows.
    virtual QString GetRecordType(std::uint16_t version, std::uint16_t type) const = 0;
    /// Full paths of the trend files and of the trend-event files in the device's folder.
    virtual QStringList GetTrendList() = 0;
    virtual QStringList GetEventList() = 0;
    virtual std::optional<QStringList> GetTrendEventList(const QString& path, const OleDate& from,
                                                         const OleDate& to) = 0;
    /// The program's folder, ending with a separator.
    virtual QString GetCurrentWorkingDir() const = 0;
    virtual bool IsIPAddressEnabled() const = 0;

protected:
    cPlugInDocument() = default;
    cPlugInDocument(const cPlugInDocument&) = delete;
    ~cPlugInDocument() = default;
};

} // namespace zek::keelson
