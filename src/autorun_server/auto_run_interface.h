// What clients see of the auto-run server: `automation::create<IAutoRun>(IAutoRun::progId)`. They need not link it.
#pragma once

#include "platform/core/automation/automation.h"
#include "platform/core/files.h"

#include <QDir>

namespace zek::autorun {

constexpr short success = 0;
constexpr short failure = -1;

constexpr const char* viewerProgId = "Sarvex.Document";
/// The classes key whose default value the viewer sets to its own path when it registers itself.
constexpr const char* viewerPathKey = "Sarvex.Document\\protocol\\StdFileEditing\\server";
/// Methods without arguments that the viewer serves beside its own. They answer at once and act afterwards.
constexpr const char* startAutoModeMessage = "ZEK_START_GRAPH_AUTO_MODE";
constexpr const char* stopAutoModeMessage = "ZEK_STOP_GRAPH_AUTO_MODE";

/// The log of unattended runs, in the user's state folder, where `IAutoRun::tellOfTrouble` writes.
inline QString logPath()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return joinPath(state.isEmpty() ? joinPath(QDir::homePath(), ".local/state") : state, "zek/autorun.log");
}

/// The queue of records that the viewer prints unattended, and the switch for it. A call that fails leaves its
/// outputs alone, except isAutoMode, which clears its output first.
class IAutoRun : public automation::Object {
public:
    static constexpr const char* progId = "ZEK.RegManager.AutoRun";

    /// A path that is already queued keeps its place and takes the new show name.
    virtual short AddRecordToRegistry(const QString& path, const QString& showName) = 0;
    virtual short DeleteRecordFromRegistry(const QString& path) = 0;
    /// These two give the first record and leave it queued.
    virtual short GetRecordFromRegistry(QString& path) const = 0;
    virtual short GetRecordNameAndShowName(QString& path, QString& showName) const = 0;
    virtual short GetRecordCount(short& count) const = 0;

    virtual short EnableAutoRun(bool enable) = 0;
    virtual short isAutoMode(bool& enabled) const = 0;

    /// Starts the viewer unless it is running, and waits up to ten seconds for it.
    virtual short LaunchGraph() = 0;
    /// Clears what the last run told of.
    virtual short StartAutoRun() = 0;
    virtual short StopAutoRun() = 0;

    /// For the viewer: tells of what holds up the run or leaves a record unprinted, where the run is read when nobody
    /// sees the viewer. The text becomes a line of the log, and a note on every answer about the run until the next
    /// StartAutoRun, which makes a script's host end with the status of work left undone. An empty text withdraws
    /// the note, as when the printer that was missing is back. A log that cannot be written is a note of its own;
    /// where the user's settings cannot be written either, the notes go to the runtime folder. False when no script
    /// could read the text.
    virtual bool tellOfTrouble(const QString& text) = 0;
};

} // namespace zek::autorun
