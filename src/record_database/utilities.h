// File, path and time helpers that every part of the record database shares.
#pragma once

#include "record_file/format/record_header.h"

#include <QString>

#include <cstdint>

namespace zek::ledra {

/// The length of a usable file; 0 for one that is missing, empty or a folder.
qint64 FileLength(const QString& path);
bool IsDirectory(const QString& path);

/// A time stamp as records carry it: seconds since 1970 and microseconds, which may hold whole seconds too.
struct TimeStamp {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
    bool local = true;
    bool withMilliseconds = true;

    static TimeStamp of(const orsel::sRcdTime& time, bool withMilliseconds = true)
    {
        return {time.seconds, time.microseconds, true, withMilliseconds};
    }
};

/// "%Y-%m-%d %H:%M:%S", then " .%3.3d" with the milliseconds when asked.
QString TimeText(const TimeStamp& stamp);
/// The prefix, then " %Y-%m-%d %H.%M.%S" and the milliseconds as above: a text that can stand in a file name.
QString FormatRecordTime(const QString& prefix, const TimeStamp& stamp);
/// The date and time as the database stores them: local "%Y-%m-%d %H:%M:%S".
QString databaseTime(std::uint32_t seconds);
/// The same for a record time, whose microseconds may carry whole seconds: the one form that rows are written and
/// looked up in.
QString databaseTime(const orsel::sRcdTime& time);
/// Milliseconds of a time, cut, with any whole seconds in the microseconds left out.
int millisecondsOf(std::uint32_t microseconds);

/// One level of a path in the record store, from a text of a record or a database: separators and control characters
/// become '_', and so does a level that would be empty, "." or "..".
QString storeComponent(const QString& text);
/// "name.ext" when no file of that name is in the folder, else the first free "name (2).ext", "name (3).ext" ...
QString freeFileName(const QString& folder, const QString& name);

/// The folder of the user's own for files that are shown and then forgotten, created when missing.
QString privateTemporaryFolder();

} // namespace zek::ledra
