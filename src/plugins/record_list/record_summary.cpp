#include "plugins/record_list/record_summary.h"

#include "console_framework/core/registry_names.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"

namespace zek::stackroom {

namespace {

constexpr int firstVersionWithPriority = 6;

QString priorityText(int version, int priority)
{
    return version >= firstVersionWithPriority ? QString::number(priority) : QString();
}

QString localTypeText(const QString& typeName)
{
    const QString name = typeName.toLower();
    if (name.contains("fault"))
        return name.contains("swing") ? "Fault and Swing" : "Fault";
    return name.contains("swing") ? "Swing" : name;
}

void logDatabaseError(std::uint8_t number)
{
    mishap::cBridgedeckMishap(mishap::DatabaseModule, number, /*log*/ true, /*throws*/ false, /*display*/ false);
}

} // namespace

int GetRecordVersionLimit()
{
    constexpr std::int32_t supported = 11;
    const auto raised = RegistryKey::user(keelson::registry_names::settingsKey).number("RecordVersionLimit");
    return std::max(supported, std::int32_t(raised.value_or(0)));
}

QString FormatRecordTime(std::uint32_t seconds, std::uint32_t microseconds)
{
    return format("%s .%03d", formatTime(localTime(seconds), "%a %b %d %Y  %H:%M:%S"), microseconds / 1000);
}

QString GetTypeText(int version, std::uint16_t typeFlags)
{
    using orsel::RecordType;
    if (version < orsel::record_version::TypeBits) {
        static const QStringList oldNames = {"", "Either Fault or Swing", "Trend"};
        return oldNames.value(typeFlags);
    }
    switch (RecordType(typeFlags & std::uint16_t(RecordType::FaultSwingAndTrend))) {
    case RecordType::Fault:
        return "Fault";
    case RecordType::Swing:
        return "Swing";
    case RecordType::FaultAndSwing:
        return "Fault and Swing";
    case RecordType::TrendLog:
        return "Trend";
    case RecordType::FaultSwingAndTrend:
        return "Trend and Fault and Swing";
    default:
        return {};
    }
}

std::optional<sRcdSummary> readSummary(const QString& path)
{
    orsel::cGenericRecord record("cDatabaseAPI", path);
    const auto ident = record.GetId();
    const auto time = record.GetTime();
    if (!ident || !time)
        return std::nullopt;
    if (record.GetRecordType() == orsel::RecordType::Unknown) {
        logDatabaseError(mishap::database_error::InvalidRecordType);
        return std::nullopt;
    }
    const auto header = record.GetRcdHeader();
    if (!header) {
        logDatabaseError(mishap::database_error::NoRecordHeader);
        return std::nullopt;
    }
    return sRcdSummary{.type = localTypeText(record.GetRecordTypeName()),
                       .name = path,
                       .unitId = ident->unitId,
                       .triggerTime = FormatRecordTime(time->seconds, time->microseconds),
                       .version = QString::number(header->version),
                       .priority = priorityText(header->version, header->priority)};
}

sRcdSummary describeRemote(const QString& name, const linkwell::RecordSummary& reported)
{
    sRcdSummary summary;
    summary.version = QString::number(reported.version);
    if (reported.version < 1 || reported.version > GetRecordVersionLimit())
        return summary;
    summary.type = GetTypeText(reported.version, reported.type);
    summary.name = name;
    summary.unitId = reported.name;
    summary.triggerTime = FormatRecordTime(reported.time.seconds, reported.time.microseconds);
    summary.priority = priorityText(reported.version, reported.priority);
    return summary;
}

} // namespace zek::stackroom
