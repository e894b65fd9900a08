// What the user can do with record files on the PC. Each operation asks its own questions and reports its failures.
#pragma once

#include "plugins/record_list/record_summary.h"

#include <QStringList>

#include <optional>

namespace zek::keelson {
class cIEDDef;
}

namespace zek::linkwell {
class cIEDrecord;
}

namespace zek::stackroom {

class cRcdMgrFile;
class RecordTree;

inline constexpr char recordManagerCaption[] = "Record Manager";

/// The device's `count` record files that were written last, or all of them.
QStringList newestRecordFiles(const keelson::cIEDDef& device, std::optional<int> count);
/// Adds the files to the tree, and offers to delete those that are no sound records. The user can cancel; the files
/// not yet read then stay out of the tree. `caption` names the plug-in in the progress window and in messages.
void listLocalFiles(RecordTree& tree, const QStringList& paths, const QString& caption = recordManagerCaption);

/// `entry` is the first of the `count` records that are to be deleted.
bool confirmDeletion(const cRcdMgrFile& entry, std::size_t count);
/// Deletes the file, and with it the entry and its item.
void deleteLocalRecord(RecordTree& tree, const cRcdMgrFile& entry);
/// `newName` has no extension; the file keeps the one it has.
bool renameLocalRecord(RecordTree& tree, cRcdMgrFile& entry, const QString& newName, const keelson::cIEDDef& device);
/// The summary of a local file, or of a remote one through the service. Null, after telling the user, when it cannot
/// be read or the record is of a later version than this program shows.
std::optional<sRcdSummary> summaryToShow(cRcdMgrFile& entry, linkwell::cIEDrecord* service, const QString& deviceName);
/// `filter` names the kind of file for the file chooser.
void saveRecordAs(const cRcdMgrFile& entry, const QString& filter);
void exportRecord(const QString& path);
/// Opens the record in the viewer.
void graphRecord(const QString& path);

} // namespace zek::stackroom
