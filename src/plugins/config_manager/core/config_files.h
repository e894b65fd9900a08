// The file commands on saved configurations. None replaces an existing file unasked, and every write goes beside
// its target and is renamed into place, so a failure leaves what was there whole.
#pragma once

#include "plugins/config_manager/core/config_entry.h"

#include "config_model/voran_cfg.h"
#include "device_comms/results.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zek::setkeeper {

/// Seconds since 1970, UTC.
using Clock = std::function<std::int64_t()>;
std::int64_t systemClock();

/// "2008-03-02_01.30.00.vrs" for that UTC time.
QString timedConfigName(std::int64_t utcSeconds);
/// A path in the folder named for the present second. While a file of that name exists it waits, in the event loop,
/// for the next second.
QString nextFreeTimedPath(const QString& folder, const Clock& clock = systemClock);

/// False, after telling the user, for an empty folder: files would land in whatever folder the program runs in.
bool hasConfigsFolder(const QString& folder);

/// Moves the recorder's present configuration, fetched aside, into the folder under the recorder's own name for the
/// file. An existing file of that name that differs is replaced only when the user agrees. The path, or nothing
/// when the user keeps the file or the move fails (reported); the fetched file is gone either way.
std::optional<QString> placePresentSettings(const QString& fetched, const QString& folder);

/// Fetches the recorder's present configuration into a new file named for the present second; gives its path, or
/// reports the failure and gives nothing. `fetch` stores the file at the path it is given.
std::optional<QString> getFromIED(const QString& folder, const std::function<linkwell::Result(QString& path)>& fetch,
                                  const Clock& clock = systemClock);

/// The text of a new configuration for a recorder of that generation; the configuration model deletes the file
/// once it has read it.
QByteArray newConfigTemplate(int generation, const QString& serialNumber, int versionLimit);
/// Writes a new configuration under a free name; reports a failure and gives nothing.
std::optional<QString> createNewConfig(const QString& folder, int generation, const QString& serialNumber,
                                       const Clock& clock = systemClock);

/// The file name without its folder and, when longer than four characters, without a final ".vrs" in any case.
QString suggestedImportName(const QString& source);
/// What the import dialog's OK does with the typed name: the target path, or nothing to keep the dialog open.
/// Refuses a bad name, asks before an existing file is replaced, and offers Retry while the target cannot be
/// written. Nothing is written.
std::optional<QString> acceptImportName(const QString& folder, const QString& name);

/// Reads a configuration for Import or Save As; reports a failure and gives nothing.
std::unique_ptr<voran::CVoranCfg> readConfiguration(const QString& path);
/// Writes it at its own settings version; reports a failure. Over the file that it was read from in part, only if the
/// user agrees.
bool writeConfiguration(const voran::CVoranCfg& configuration, const QString& target);
/// Whether the recorder's settings hold every value of the settings sent. Both files are read as a configuration is
/// read and each value is taken in the one form that the configuration writes it, so a recorder that writes "60.0"
/// for "60" or "VB" for "Vb" holds the same value. Keys that the configuration does not read or write are compared as
/// text, and so is everything when either file cannot be read whole. A key sent that the recorder's file lacks is
/// not held.
bool holdsEverySetting(QByteArrayView recorder, QByteArrayView sent);

/// The path that a copy of `name` takes in the folder: the name itself while it is free, else "a - Copy.vrs",
/// "a - Copy (2).vrs" and so on.
QString freeCopyPath(const QString& folder, const QString& name);
/// Copies a saved configuration beside itself; gives the copy's path, or reports the failure and gives nothing.
std::optional<QString> copyInPlace(const QString& path);
/// Copies another recorder's configuration into the folder under a free name; reports a failure.
std::optional<QString> copyFromOtherIED(const QString& source, const QString& folder);

/// Removes the file; the system's reason is shown when it cannot be removed.
bool deleteConfigFile(const QString& path);

enum class RenameOutcome { Renamed, Rejected };
/// Renames the entry's file within the folder to the typed name. Never replaces a file.
RenameOutcome renameConfig(cConfigMgrLocalConfig& entry, const QString& text, const QString& folder);

} // namespace zek::setkeeper
