// Which device made the facade's record, when, and with what settings.
#include "record_info/brevet.h"

#include "config_model/module_table.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "record_info/record_source.h"
#include "record_info/settings/settings_service.h"

namespace zek::brevet {
namespace {

orsel::sRcdIdent identityOf(const CBrevet& record)
{
    return record.GetRecordId().value_or(orsel::sRcdIdent{});
}

std::optional<orsel::sRcdHeader> headerOf(orsel::cGenericRecord* record)
{
    return record ? record->GetRcdHeader() : std::nullopt;
}

} // namespace

std::optional<orsel::sRcdIdent> CBrevet::GetRecordId() const
{
    return m_source->recordId();
}

QString CBrevet::GetProductType() const
{
    return identityOf(*this).productName.toUpper();
}

bool CBrevet::isThreePhaseBusRelay() const
{
    // The bus relay model "MX2" sees only one phase.
    return m_record && GetProductType() == "HDRV" && m_record->GetProductType() != orsel::Product::HdrvMx2;
}

bool CBrevet::hasSettingsText() const
{
    return m_record && !m_record->GetSettings().value_or(QByteArray()).isEmpty();
}

QString CBrevet::getModelType() const
{
    return m_source->modelType();
}

QString CBrevet::GetSerialNo() const
{
    return m_source->serialNumber();
}

QString CBrevet::GetIEDName() const
{
    return m_source->iedName();
}

QString CBrevet::GetStationName() const
{
    return m_source->stationName();
}

int CBrevet::getSystemFrequency() const
{
    return identityOf(*this).systemFrequency;
}

double CBrevet::lineFrequency() const
{
    if (const ComtradeReader* reader = comtradeReader())
        return reader->getSystemFrequency();
    return getSystemFrequency();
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
    return m_source->timeInfo();
}

QString CBrevet::GetTriggerTime() const
{
    return m_source->triggerTime();
}

QString CBrevet::getTriggerDate() const
{
    return m_source->triggerDate();
}

QString CBrevet::getTriggerHHMMSS() const
{
    return m_source->firstSampleTimeOfDay();
}

OleDate CBrevet::GetOleTriggerTime() const
{
    return m_source->oleTriggerTime();
}

OleDate CBrevet::GetOleStartTime() const
{
    const auto start = m_record ? m_record->GetStartTime() : std::nullopt;
    return start ? OleDate::fromLocalSeconds(start->seconds) : OleDate();
}

QString CBrevet::GetCOMTRADEFirstDataPointTime() const
{
    return m_source->firstSampleStamp();
}

std::optional<double> CBrevet::GetTriggerInstant() const
{
    return m_source->triggerInstant();
}

std::optional<SampleInstant> CBrevet::instantAt(ChannelRef channel, double time) const
{
    return m_source->instantAt(channel.type, time);
}

QString CBrevet::GetTriggerEvent() const
{
    return m_source->triggerEvent();
}

QString CBrevet::getProperty(const QString& section, const QString& key) const
{
    return m_settings ? m_settings->getProperty(section, key) : QString();
}

int CBrevet::GetPhaseRotation() const
{
    return m_settings ? leadingInt(getProperty(GetProductType() + "SYS", "PHASE_ROTATION")) : 0;
}

int CBrevet::GetNominalCTModuleRating(ChannelRef channel) const
{
    constexpr int usualRating = 5;
    constexpr int oneAmpereCtFormat = 3;
    if (GetProductType() == "KDRV")
        return leadingInt(getProperty("ID", "CT_FORMAT")) == oneAmpereCtFormat ? 1 : usualRating;
    if (!isRecorder())
        return 1;
    if (channel.type != ChannelType::FaultAnalog || !m_settings)
        return usualRating;
    return voran::currentModuleRating(m_settings->voranService().GetAnalogCTModuleRating(inputOf(channel)))
        .value_or(usualRating);
}

} // namespace zek::brevet
