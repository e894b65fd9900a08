#include "record_database/engine/loaded_record.h"

#include "platform/core/profile.h"
#include "platform/core/text.h"
#include "record_database/utilities.h"
#include "record_file/events/event_handler.h"

#include <tuple>

namespace zek::ledra {
namespace {

constexpr int triggerTextLength = 127;
constexpr int firstVersionWithPriority = 6;
constexpr int defaultPriority = 10;

/// Only line and feeder relays record which group of settings was active, from these settings versions on.
int firstVersionWithGroups(orsel::Product product)
{
    switch (product) {
    case orsel::Product::Kdrv:
        return 6;
    case orsel::Product::Gdrv:
        return 2;
    default:
        return -1;
    }
}

void readSettingGroup(orsel::cGenericRecord& file, LoadedRecord& record)
{
    const int firstVersion = firstVersionWithGroups(record.product);
    if (firstVersion < 0)
        return;
    const auto settings = file.GetSettings();
    if (!settings || settings->isEmpty())
        return;
    const Profile profile = Profile::fromBytes(*settings);
    if (profile.integer("ID", "SETTINGS_VERS") < firstVersion)
        return;
    const int group = record.header.settingGroup;
    record.settingGroup = group;
    if (group >= 1 && group <= 8)
        record.settingGroupName = profile.text("SETGRPNAMES", QString("SG%1").arg(group));
}

} // namespace

std::optional<LoadedRecord> loadRecord(const QString& path, QString& error)
{
    if (path.isEmpty()) {
        error = "Record name is an empty string.";
        return std::nullopt;
    }
    if (FileLength(path) == 0) {
        error = format("Unabled to find the file %s", path);
        return std::nullopt;
    }
    orsel::cGenericRecord file("", path);
    if (!file.IsValidCRC()) {
        error = format("%s has an invalid CRC", path);
        return std::nullopt;
    }
    LoadedRecord record;
    const auto ident = file.GetId();
    if (!ident) {
        error = format("Failed to get record identification of the file '%s'.", path);
        return std::nullopt;
    }
    record.ident = *ident;
    if (record.ident.unitId.isEmpty())
        record.ident.unitId = "unspecified";
    if (record.ident.stationName.isEmpty())
        record.ident.stationName = "unspecified";
    record.product = file.GetProductType();

    const auto trigger = file.GetTime();
    if (!trigger) {
        error = format("Failed to get the trigger time of %s.", path);
        return std::nullopt;
    }
    const auto start = file.GetStartTime();
    if (!start) {
        error = format("Failed to get the start time of %s.", path);
        return std::nullopt;
    }
    const auto stop = file.GetStopTime(*start);
    if (!stop) {
        error = format("Failed to get the stop time of %s.", path);
        return std::nullopt;
    }
    record.trigger = *trigger;
    record.start = *start;
    record.stop = *stop;

    record.events = file.GetFlaggedEventList().value_or(std::vector<orsel::FlaggedEvent>{});
    record.eventLines = file.GetEventListText().value_or(QStringList{});

    const auto header = file.GetRcdHeader();
    if (!header) {
        error = format("Failed to get the record header of %s.", path);
        return std::nullopt;
    }
    record.header = *header;
    record.priority = header->version < firstVersionWithPriority ? defaultPriority : header->priority;
    record.type = file.GetRecordType();
    if (record.type != orsel::RecordType::Unknown)
        record.typeText = file.GetRecordTypeName();
    readSettingGroup(file, record);
    return record;
}

bool describeSameRecord(const LoadedRecord& a, const LoadedRecord& b)
{
    const auto rowValues = [](const LoadedRecord& record) {
        const orsel::sRcdIdent& ident = record.ident;
        return std::tuple(ident.productName, ident.serialNumber, ident.unitId, ident.stationName, ident.stationNumber,
                          ident.location, ident.systemFrequency, record.type, record.typeText, record.trigger,
                          record.start, record.stop, record.priority, eventListText(record), triggerEventText(record),
                          record.events.size(), record.settingGroup, record.settingGroupName);
    };
    return rowValues(a) == rowValues(b);
}

QString eventListText(const LoadedRecord& record)
{
    const auto count = record.eventLines.size();
    if (count == 0)
        return "No event in this record.";
    QString text = format(count == 1 ? "%d event\r\n" : "%d events\r\n", int(count));
    for (const QString& line : record.eventLines)
        text += line + "\r\n";
    return text;
}

QString triggerEventText(const LoadedRecord& record)
{
    QStringList texts;
    orsel::EventHandler handler;
    for (const orsel::FlaggedEvent& flagged : record.events) {
        if (!flagged.event.happenedAt(record.trigger))
            continue;
        handler.SetEvent(flagged.event);
        texts.append(handler.GetText(256));
    }
    if (texts.isEmpty())
        return {};
    const QString text = TimeText(TimeStamp::of(record.trigger)) + " -- " + texts.join("; ");
    return text.left(triggerTextLength);
}

} // namespace zek::ledra
