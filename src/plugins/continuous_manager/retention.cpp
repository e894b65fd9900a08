#include "plugins/continuous_manager/retention.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"

namespace zek::longtape {

namespace {

using linkwell::sCdrInfo;

constexpr std::uint32_t secondsInMinute = 60;

QString stateText(std::int16_t state)
{
    static const QStringList names = {"NOT DEFINED", "NOT SUPPORTED", "DISABLED", "ACTIVE", "ALARM"};
    return names.value(state);
}

QString minuteText(std::uint32_t seconds)
{
    return formatTime(localTime(seconds), "%Y/%m/%d/%H:%M");
}

} // namespace

StatusDisplay describeStatus(int commVersion, bool connected, const sCdrInfo& info)
{
    constexpr char unavailable[] = "<unavailable>";
    StatusDisplay display;
    if (commVersion < firstContinuousVersion) {
        display.state = connected ? "NOT SUPPORTED" : "NOT CONNECTED";
        display.from = display.to = unavailable;
        return display;
    }
    if (const QString text = stateText(info.state); !text.isEmpty())
        display.state = text;
    if (!connected)
        display.state = "NOT CONNECTED";

    const bool stopped =
        info.state == sCdrInfo::NotDefined || info.state == sCdrInfo::NotSupported || info.state == sCdrInfo::Disabled;
    if (stopped || !connected || info.retentionStart == 0 || info.retentionEnd == 0) {
        display.from = info.retentionStart == 0 ? unavailable : "";
        display.to = info.retentionEnd == 0 ? unavailable : "";
        return display;
    }

    // Only whole minutes can be asked for, and they must lie within what the recorder holds.
    const std::uint32_t start = (info.retentionStart + secondsInMinute - 1) / secondsInMinute * secondsInMinute;
    const std::uint32_t end = std::max(start, info.retentionEnd / secondsInMinute * secondsInMinute);
    display.from = minuteText(start);
    display.to = minuteText(end);
    if (start == end)
        return display;

    const std::uint32_t longest = std::max(std::min(end - start, info.longestRequest), secondsInMinute);
    display.maxMinutes = int(longest / secondsInMinute);
    display.range = format("1-%d", display.maxMinutes);
    const QDateTime first = localTime(end - std::uint32_t(display.maxMinutes) * secondsInMinute);
    display.defaults = {first.date().year(), first.date().month(),  first.date().day(),
                        first.time().hour(), first.time().minute(), display.maxMinutes};
    return display;
}

std::optional<linkwell::sICCdrRecRequest> requestFor(const RequestFields& fields, const sCdrInfo& info)
{
    // QDate refuses a day that the month lacks rather than rolling it over.
    const QDate date(fields.year, fields.month, fields.day);
    const QTime time(fields.hour, fields.minute);
    if (!date.isValid() || !time.isValid() || fields.minutes < 1)
        return std::nullopt;
    const std::int64_t start = QDateTime(date, time).toSecsSinceEpoch();
    const std::int64_t end = start + std::int64_t(fields.minutes) * secondsInMinute;
    if (start < std::int64_t(info.retentionStart) || start > std::int64_t(info.retentionEnd) ||
        end > std::int64_t(info.retentionEnd))
        return std::nullopt;
    return linkwell::sICCdrRecRequest{std::uint32_t(start), std::uint32_t(fields.minutes) * secondsInMinute};
}

QStringList localNames(const std::vector<linkwell::sICCdrData::File>& files, int minutes)
{
    QStringList names;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const QString start = formatTime(localTime(files[index].start), "%Y-%m-%d-%H.%M");
        const QString number = files.size() == 1 ? QString() : format("_%d", index + 1);
        names << format("%s.L%03d%s%s", start, minutes, number, continuousExtension);
    }
    return names;
}

} // namespace zek::longtape
