#include "plugins/trend_manager/model/trend_events.h"

#include "platform/core/date_time.h"
#include "platform/core/files.h"

#include <QDateTime>

namespace zek::drifter {

namespace {

constexpr int TrendStatusSinceVersion = 4;
constexpr int HeadingLines = 2;

} // namespace

QString trendStatusText(bool connected, int commVersion, const std::optional<linkwell::sICRecTrendParams>& settings)
{
    if (!connected)
        return "DISCONNECTED";
    if (commVersion < TrendStatusSinceVersion || !settings || settings->trendResult != linkwell::result::Ok)
        return "UNAVAILABLE";
    const linkwell::sTrendParams& trend = settings->trend;
    if (trend.action != 0) // the word that says trending is enabled
        return "ACTIVE";
    return trend.full != 0 && trend.alarm.recycle == 0 ? "STOPPED" : "DISABLED";
}

QString eventText(const QStringList& lines)
{
    return lines.join('\n');
}

QString clipboardText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    return text;
}

QString eventPrintHeader(const QString& deviceName, LocalSeconds from, LocalSeconds to)
{
    const auto written = [](LocalSeconds time) { return formatTime(utcTime(time), "%Y-%b-%d %H:%M:%S"); };
    return QString("Events for %1, from %2 to %3").arg(deviceName, written(from), written(to));
}

QStringList readEventListFile(const QString& path)
{
    const auto contents = readFile(path);
    if (!contents)
        return {};
    QStringList lines = QString::fromLatin1(*contents).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines = lines.mid(HeadingLines);
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace zek::drifter
