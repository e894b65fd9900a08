// Which device made the facade's record, when, and with what settings.
#include "record_info/brevet.h"

#include "config_model/module_table.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "record_info/record_exception.h"
#include "record_info/settings/settings_service.h"

namespace zek::brevet {
namespace {

orsel::sRcdIdent identityOf(const ComtradeReader& reader)
{
    constexpr int fieldLength = 20;
    const ComtradeConfiguration& configuration = reader.configuration();
    const QString id = configuration.id.left(fieldLength);
    return {.productName = "COMTRADE",
            .model = "COMTRADE",
            .serialNumber = "COMREADE",
            .settingsVersion = QString::number(int(configuration.revision)),
            .systemFrequency = reader.getSystemFrequency(),
            .stationName = configuration.station.left(fieldLength),
            .stationNumber = id,
            .location = id,
            .unitId = id};
}

orsel::sRcdIdent identityOf(const CBrevet& record)
{
    return record.GetRecordId().value_or(orsel::sRcdIdent{});
}

std::optional<orsel::sRcdHeader> headerOf(orsel::cGenericRecord* record)
{
    return record ? record->GetRcdHeader() : std::nullopt;
}

std::optional<orsel::sRcdTime> startOf(orsel::cGenericRecord* record)
{
    return record ? record->GetStartTime() : std::nullopt;
}

QString withMicroseconds(const std::optional<orsel::sRcdTime>& time, const char* pattern)
{
    return time ? formatTime(localTime(time->seconds), pattern) + format(".%06d", time->microseconds) : QString();
}

OleDate dateOf(const std::optional<orsel::sRcdTime>& time)
{
    return time ? OleDate::fromLocalSeconds(time->seconds) : OleDate();
}

} // namespace

std::optional<orsel::sRcdIdent> CBrevet::GetRecordId() const
{
    if (isComtrade())
        return identityOf(*m_comtradeReader);
    const CRecordAssert guard(m_record.get());
    return reportingFailure([&] { return guard(guard->GetId()); });
}

QString CBrevet::GetProductType() const
{
    return identityOf(*this).productName.toUpper();
}

QString CBrevet::getModelType() const
{
    return isComtrade() ? QString() : identityOf(*this).model;
}

QString CBrevet::GetSerialNo() const
{
    if (isComtrade())
        return GetStationName() + '_' + m_comtradeReader->configuration().id;
    const QString serial = identityOf(*this).serialNumber;
    return serial.isEmpty() ? "Unknown" : serial;
}

QString CBrevet::GetIEDName() const
{
    return isComtrade() ? "COMTRADE_" + GetSerialNo() : identityOf(*this).serialNumber;
}

QString CBrevet::GetStationName() const
{
    return isComtrade() ? m_comtradeReader->configuration().station : identityOf(*this).stationName;
}

int CBrevet::getSystemFrequency() const
{
    return identityOf(*this).systemFrequency;
}

int CBrevet::GetSettingVersion() const
{
    return m_record ? leadingInt(identityOf(*this).settingsVersion) : -1;
}

int CBrevet::GetRecordVersion() const
{
    const auto header = headerOf(m_record.get());
    return header ? header->version : -1;
}

int CBrevet::isIRIGBSyn() const
{
    const auto time = m_record ? m_record->GetTime() : std::nullopt;
    return time ? std::int16_t(time->irigSync) : -1;
}

int CBrevet::GetRecordPriority() const
{
    const auto header = headerOf(m_record.get());
    return header ? header->priority : 0;
}

int CBrevet::GetActiveSettingsGroup() const
{
    const auto header = headerOf(m_record.get());
    return header && m_record->productCode() == orsel::Product::Kdrv ? header->settingGroup : 0;
}

std::optional<orsel::sRcdTime> CBrevet::GetTimeInfo() const
{
    if (isComtrade())
        return orsel::sRcdTime{};
    return m_record ? m_record->GetTime() : std::nullopt;
}

QString CBrevet::GetTriggerTime() const
{
    if (isComtrade())
        return m_comtradeReader->configuration().triggerStamp;
    return withMicroseconds(GetTimeInfo(), "%Y/%b/%d %H:%M:%S");
}

QString CBrevet::getTriggerDate() const
{
    return GetTriggerTime().section(isComtrade() ? ',' : ' ', 0, 0);
}

QString CBrevet::getTriggerHHMMSS() const
{
    if (isComtrade())
        return GetCOMTRADEFirstDataPointTime().section(',', 1, 1);
    return withMicroseconds(startOf(m_record.get()), "%H:%M:%S");
}

OleDate CBrevet::GetOleTriggerTime() const
{
    return isComtrade() ? OleDate() : dateOf(GetTimeInfo());
}

OleDate CBrevet::GetOleStartTime() const
{
    return dateOf(startOf(m_record.get()));
}

QString CBrevet::GetCOMTRADEFirstDataPointTime() const
{
    return isComtrade() ? m_comtradeReader->configuration().firstSampleStamp : QString();
}

std::optional<double> CBrevet::GetTriggerInstant() const
{
    if (!isComtrade() || m_comtradeRecord->isEmpty())
        return std::nullopt;
    const ComtradeRevision revision = m_comtradeReader->configuration().revision;
    const auto trigger = parseStamp(GetTriggerTime(), revision);
    const auto first = parseStamp(GetCOMTRADEFirstDataPointTime(), revision);
    if (!trigger || !first) {
        prompts::warn(format("Invalid %s information in the COMTRADE configuration file",
                             trigger ? "first data point" : "trigger time"));
        return std::nullopt;
    }
    return double(trigger->seconds - first->seconds) + (trigger->fraction - first->fraction) +
           m_comtradeRecord->getDomainValue(0);
}

QString CBrevet::GetTriggerEvent() const
{
    if (isComtrade())
        return GetTriggerTime();
    return m_record ? m_record->GetTriggerEvent().value_or(QStringList()).value(0) : QString();
}

QString CBrevet::getProperty(const QString& section, const QString& key) const
{
    return m_settings ? m_settings->getProperty(section, key) : QString();
}

int CBrevet::GetPhaseRotation() const
{
    return m_settings ? leadingInt(getProperty(GetProductType() + "SYS", "PHASE_ROTATION")) : 0;
}

int CBrevet::GetNominalCTModuleRating(int position, ChannelType type) const
{
    constexpr int usualRating = 5;
    constexpr int oneAmpereCtFormat = 3;
    if (GetProductType() == "KDRV")
        return leadingInt(getProperty("ID", "CT_FORMAT")) == oneAmpereCtFormat ? 1 : usualRating;
    if (!isRecorder())
        return 1;
    if (type != ChannelType::FaultAnalog || !m_settings)
        return usualRating;
    return voran::currentModuleRating(m_settings->voranService().GetAnalogCTModuleRating(inputOf(position, type)))
        .value_or(usualRating);
}

} // namespace zek::brevet
