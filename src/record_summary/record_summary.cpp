#include "record_summary/record_summary.h"

#include "platform/core/date_time.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/events/event_handler.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/comtrade_reader.h"

#include <QFileInfo>

#include <cmath>

namespace zek::glimmet {
namespace {

QString timeText(std::int64_t seconds, std::uint32_t microseconds)
{
    constexpr std::uint32_t perSecond = 1'000'000;
    return formatTime(localTime(seconds + microseconds / perSecond), "%Y-%b-%d %H:%M:%S") +
           format(" .%03d", microseconds % perSecond / 1000);
}

QString timeText(const orsel::sRcdTime& time)
{
    return timeText(time.seconds, time.microseconds);
}

/// A COMTRADE stamp is the recorder's wall-clock time, which no zone of this computer may shift. The sum is rounded
/// to the microsecond before the milliseconds are cut: a sum just below a millisecond is that millisecond.
QString stampText(const brevet::ComtradeStamp& stamp, double later = 0)
{
    // Rounded to the millisecond that is shown, as the other times are.
    constexpr std::int64_t perSecond = 1'000;
    const std::int64_t milliseconds = std::llround((stamp.fraction + later) * double(perSecond));
    const std::int64_t seconds =
        milliseconds >= 0 ? milliseconds / perSecond : -((perSecond - 1 - milliseconds) / perSecond);
    return formatTime(utcTime(stamp.seconds + seconds), "%Y-%b-%d %H:%M:%S") +
           format(" .%03d", int(milliseconds - seconds * perSecond));
}

QString orUnspecified(const QString& text)
{
    return text.isEmpty() ? "unspecified" : text;
}

QString activeGroupOf(orsel::cGenericRecord& record, int group)
{
    constexpr int groupCount = 8;
    constexpr int lastLineRelayVersionWithoutGroups = 5;
    constexpr int lastFeederRelayVersionWithoutGroups = 1;

    const bool isLineRelay = record.GetProductType() == orsel::Product::Kdrv;
    if ((!isLineRelay && record.GetProductType() != orsel::Product::Gdrv) || group < 1 || group > groupCount)
        return {};
    const auto settings = Profile::fromBytes(record.GetSettings().value_or(QByteArray()));
    if (settings.integer("ID", "SETTINGS_VERS") <=
        (isLineRelay ? lastLineRelayVersionWithoutGroups : lastFeederRelayVersionWithoutGroups))
        return {};
    return format("%d [%s]", group, settings.text("SETGRPNAMES", format("SG%d", group)));
}

QString indented(const QStringList& lines)
{
    QString text = "\t";
    for (const QString& line : lines)
        text += line + "\n\t";
    return text;
}

} // namespace

std::optional<RecordSummary> RecordSummary::load(const QString& path, const QString& displayName)
{
    if (equalsIgnoreCase(QFileInfo(path).suffix(), u"cfg"))
        return loadComtrade(path, displayName);
    orsel::cGenericRecord record("cGlimmetDlg", path);
    const auto id = record.GetId();
    const auto header = record.GetRcdHeader();
    const auto trigger = record.GetTime();
    const auto start = record.GetStartTime();
    const auto stop = start ? record.GetStopTime(*start) : std::nullopt;
    if (!id || !header || !trigger || !stop)
        return std::nullopt;

    RecordSummary summary{.recordName = displayName.isEmpty() ? QFileInfo(path).fileName() : displayName,
                          .triggerTime = timeText(*trigger),
                          .startTime = timeText(*start),
                          .stopTime = timeText(*stop),
                          .recordType = record.GetRecordTypeName(),
                          .product = id->productName,
                          .unitId = orUnspecified(id->unitId),
                          .serialNumber = id->serialNumber,
                          .stationName = orUnspecified(id->stationName),
                          .activeGroup = activeGroupOf(record, header->settingGroup)};

    orsel::EventHandler handler;
    for (const orsel::sEvent& event : record.GetEventList().value_or(std::vector<orsel::sEvent>())) {
        handler.SetEvent(event);
        const QString line = timeText(event.Secs, event.microseconds) + " - " + handler.GetText();
        summary.events.append(format("%02d: %s", summary.events.size() + 1, line));
        if (event.happenedAt(*trigger))
            summary.triggerEvents.append(line);
    }
    return summary;
}

std::optional<RecordSummary> RecordSummary::loadComtrade(const QString& path, const QString& displayName)
{
    // The viewer has reported what is wrong with a record it could not read.
    const prompts::Silence quiet;
    const brevet::CBrevet record(path);
    if (!record.isRecordOK())
        return std::nullopt;
    const brevet::ComtradeReader& reader = *record.comtradeReader();
    const brevet::ComtradeConfiguration& configuration = reader.configuration();
    const brevet::ComtradeStamps stamps = reader.stamps();
    const auto& start = stamps.firstSample;
    const auto& trigger = stamps.trigger;
    const YRecord& samples = reader.record();
    const double duration = samples.getDomainValue(samples.getSampleCount() - 1) - samples.getDomainValue(0);
    return RecordSummary{.recordName = displayName.isEmpty() ? QFileInfo(path).fileName() : displayName,
                         .triggerTime = trigger ? stampText(*trigger) : configuration.triggerStamp,
                         .startTime = start ? stampText(*start) : configuration.firstSampleStamp,
                         .stopTime = start ? stampText(*start, duration) : QString(),
                         .recordType = record.GetProductType(),
                         .product = record.GetProductType(),
                         .unitId = orUnspecified(configuration.id),
                         .serialNumber = record.GetSerialNo(),
                         .stationName = orUnspecified(configuration.station),
                         .timeAxis = reader.timeAxisRemark(),
                         .dates = brevet::dateOrderRemark(stamps),
                         .codePage = reader.codePage()};
}

std::vector<RecordSummary::Field> RecordSummary::fields() const
{
    std::vector<Field> all = {
        {"Record Name:", recordName}, {"Trigger Time:", triggerTime, true},   {"Start Time:", startTime},
        {"Stop Time:", stopTime},     {"Record Type:", recordType},           {"Product:", product},
        {"Unit ID:", unitId, true},   {"Serial Number:", serialNumber, true}, {"Station Name:", stationName},
    };
    if (!activeGroup.isEmpty())
        all.push_back({"Active Group:", activeGroup});
    if (!timeAxis.isEmpty())
        all.push_back({"Time Axis:", timeAxis});
    if (!dates.isEmpty())
        all.push_back({"Dates:", dates});
    if (!codePage.isEmpty())
        all.push_back({"Code Page:", codePage});
    return all;
}

QStringList RecordSummary::eventLines() const
{
    const bool isLoaded = !triggerTime.isEmpty();
    return events.isEmpty() && isLoaded ? QStringList{"No event in this record."} : events;
}

QString RecordSummary::eventCountText() const
{
    return format("%d event%s", events.size(), events.size() == 1 ? "" : "s");
}

QString RecordSummary::toText() const
{
    QString text;
    for (const Field& field : fields())
        text += format("%-15s%s\n", field.label, field.value);
    return text + format("\nTrigger Event: \n%s\nEvent List: %s\n%s", indented(triggerEvents), eventCountText(),
                         indented(eventLines()));
}

} // namespace zek::glimmet
