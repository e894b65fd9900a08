#include "record_database/utilities.h"

#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QDir>
#include <QFileInfo>

namespace zek::ledra {
namespace {

std::uint32_t carriedSeconds(const TimeStamp& stamp)
{
    return stamp.seconds + stamp.microseconds / 1'000'000;
}

QDateTime timeOf(const TimeStamp& stamp)
{
    const auto seconds = std::int64_t(carriedSeconds(stamp));
    return stamp.local ? localTime(seconds) : utcTime(seconds);
}

QString millisecondsSuffix(const TimeStamp& stamp)
{
    return stamp.withMilliseconds ? format(" .%3.3d", millisecondsOf(stamp.microseconds)) : QString();
}

} // namespace

qint64 FileLength(const QString& path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() ? file.size() : 0;
}

bool IsDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString TimeText(const TimeStamp& stamp)
{
    return formatTime(timeOf(stamp), "%Y-%m-%d %H:%M:%S") + millisecondsSuffix(stamp);
}

QString FormatRecordTime(const QString& prefix, const TimeStamp& stamp)
{
    return prefix + ' ' + formatTime(timeOf(stamp), "%Y-%m-%d %H.%M.%S") + millisecondsSuffix(stamp);
}

QString databaseTime(std::uint32_t seconds)
{
    return formatTime(localTime(seconds), "%Y-%m-%d %H:%M:%S");
}

QString databaseTime(const orsel::sRcdTime& time)
{
    return databaseTime(carriedSeconds(TimeStamp::of(time)));
}

int millisecondsOf(std::uint32_t microseconds)
{
    return int(microseconds % 1'000'000 / 1000);
}

QString storeComponent(const QString& text)
{
    return toBareFileName(text);
}

QString freeFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const qsizetype longest = longestFileName(folder);
    // Volumes that count a name in characters, not bytes, take 255 of them, and tell a limit in bytes of several
    // times that.
    constexpr qsizetype mostCharacters = 255;
    const auto tooLong = [&](const QString& candidate) {
        return candidate.size() > mostCharacters || QFile::encodeName(candidate).size() > longest;
    };
    const QFileInfo file(name);
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    // A name that the file system would refuse loses the end of its stem, a whole character at a time.
    const auto fitted = [&](const QString& ending) {
        QString stem = file.completeBaseName();
        while (!stem.isEmpty() && tooLong(stem + ending))
            stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
        return stem + ending;
    };
    if (const QString whole = tooLong(name) ? fitted(suffix) : name; !QFileInfo::exists(dir.filePath(whole)))
        return whole;
    for (int number = 2;; ++number) {
        const QString candidate = fitted(QString(" (%1)%2").arg(number).arg(suffix));
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

QString privateTemporaryFolder()
{
    return runtimeSubfolder("ledra");
}

} // namespace zek::ledra
