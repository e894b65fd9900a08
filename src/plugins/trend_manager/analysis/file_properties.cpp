#include "plugins/trend_manager/analysis/file_properties.h"

#include "config_model/fields/trend_option.h"
#include "plugins/trend_manager/model/local_headers.h"
#include "record_file/quorra.h"

#include <QDateTime>
#include <QDir>

namespace zek::drifter {

namespace {

constexpr std::uint16_t EventIndex = 0xFFFF;

QString yesNo(bool yes)
{
    return yes ? "yes" : "no";
}

} // namespace

QString optionChoice(std::uint16_t option)
{
    // An option that has no name shows as its number.
    return voran::ceTrendOption::GetChoice(option).value_or(QString::number(option));
}

QString analysisTime(LocalSeconds time)
{
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
    const QDate date = shown.date();
    const QTime clock = shown.time();
    return QString::asprintf("%04d-%02d-%02d-%02d:%02d:%02d", date.year(), date.month(), date.day(), clock.hour(),
                             clock.minute(), clock.second());
}

QString fileItemText(const TrendFile& file)
{
    if (file.isLocal())
        return QDir::toNativeSeparators(file.localPath);
    return QString::asprintf("%8.8x %4.4x %04u %02u %2.2x", file.id.seconds, unsigned(file.id.fraction),
                             unsigned(std::uint16_t(file.id.trend)), unsigned(file.id.sequence),
                             unsigned(file.id.flags));
}

QString propertiesCaption(const TrendFile& file)
{
    return std::uint16_t(file.id.trend) == EventIndex ? "Event File Properties" : "Trend File Properties";
}

std::vector<FileProperty> fileProperties(const TrendFile& file)
{
    const auto index = std::uint16_t(file.id.trend);
    const bool isTrend = index != EventIndex;
    QString recordType;
    QString recordVersion;
    if (file.isLocal()) {
        orsel::cQuorra record("File Properties", file.localPath);
        if (const auto header = record.IsRecordOpen() ? record.GetRcdHeader() : std::nullopt) {
            recordType = QString("%1: %2").arg(header->typeBits).arg(record.GetRecordTypeName());
            recordVersion = QString::number(header->version);
        }
    }
    QString channel;
    if (isTrend)
        channel = file.channel ? file.channelName : QString("No associated Channel");
    QString option;
    if (isTrend) {
        const std::uint16_t code = file.option();
        option = QString("%1: %2").arg(code).arg(optionChoice(code));
    }
    const LocalSeconds second = localSecondsOf(file.id.seconds);
    // A file whose header gave no times has none to show.
    const bool hasTimes = file.start != 0 || file.end != 0;
    return {
        {"IsLocal", yesNo(file.isLocal())},
        {"IsRemote", yesNo(file.isRemote())},
        {"Local Filename", QDir::toNativeSeparators(file.localPath)},
        {"Record Type", recordType},
        {"Record Version", recordVersion},
        {"Index", isTrend ? QString::number(index) : QString()},
        {"Channel", channel},
        {"Start Time", hasTimes ? analysisTime(file.start) : QString()},
        {"Stop Time", hasTimes ? analysisTime(file.end) : QString()},
        {"Process Option", option},
        {"File Size", QString::number(file.size)},
        {"Sec", QString::asprintf("%8.8x = ", file.id.seconds) + analysisTime(second)},
        {"CRC16", QString::asprintf("%4.4x", unsigned(file.id.fraction))},
        {"Dir Num", QString::number(file.id.sequence)},
        {"Is Temporary", yesNo(file.isTemporary())},
        {"WeekDay", QString::number(file.weekday())},
    };
}

} // namespace zek::drifter
