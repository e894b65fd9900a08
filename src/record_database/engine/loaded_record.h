// What filing takes from a record file, read in one pass.
#pragma once

#include "record_file/generic_record.h"

#include <QStringList>

#include <vector>

namespace zek::ledra {

struct LoadedRecord {
    orsel::sRcdHeader header;
    orsel::sRcdIdent ident; ///< with "unspecified" for an empty unit or station name
    orsel::sRcdTime trigger;
    orsel::sRcdTime start;
    orsel::sRcdTime stop;
    orsel::RecordType type = orsel::RecordType::Unknown;
    QString typeText = QStringLiteral("unknown");
    orsel::Product product = orsel::Product::Unknown;
    int priority = 0; ///< 10 for headers before version 6
    std::vector<orsel::FlaggedEvent> events;
    QStringList eventLines;
    /// The active setting group of a relay record, 1 to 8, with its name; 0 and "N/A" for none.
    int settingGroup = 0;
    QString settingGroupName = QStringLiteral("N/A");
};

/// Reads the record, or gives nothing with the reason in `error`.
std::optional<LoadedRecord> loadRecord(const QString& path, QString& error);

/// Whether two readings give the same rows: the same device, station, type, times, priority, events and group.
bool describeSameRecord(const LoadedRecord& a, const LoadedRecord& b);

/// "%d events\r\n" and one line each, or "No event in this record.".
QString eventListText(const LoadedRecord& record);
/// The events at the record's time, "2024-03-04 10:15:20 .000 -- text; text", cut to 127 characters.
QString triggerEventText(const LoadedRecord& record);

} // namespace zek::ledra
