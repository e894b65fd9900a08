// What the facade's channels measure, and how their values are scaled.
#include "record_info/brevet.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_file/generic_record.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "record_info/settings/settings_service.h"

namespace zek::brevet {
namespace {

using orsel::GetAlternateUnit;
using orsel::quantityOf;
using orsel::UnitDomain;
using orsel::unitText;

/// Null unless the position is among the first as many traces as the type has channels.
const YRecord::Trace* traceOf(const ComtradeReader& reader, int position, ChannelType type)
{
    return position < reader.getChannels(type) ? reader.record().getTrace(position) : nullptr;
}

} // namespace

int CBrevet::GetChannelQuantity(int position, ChannelType type) const
{
    if (type == ChannelType::None)
        return -1;
    if (isComtrade()) {
        // The samples are in the base unit, also of a unit that has no code of its own.
        const auto* trace = traceOf(*m_comtradeReader, position, type);
        return trace ? quantityOf(GetAlternateUnit(trace->units).text) : 0;
    }
    const auto* header = analogHeader(position, type);
    if (!header)
        return 0;
    const bool swapped =
        m_record->productCode() == orsel::Product::Voran && header->domain == UnitDomain::AlternateUnit;
    return int(swapped ? header->alternateUnit : header->unit);
}

int CBrevet::GetAltChannelQuantity(int position, ChannelType type) const
{
    if (type == ChannelType::None)
        return -1;
    if (isComtrade()) {
        const auto* trace = traceOf(*m_comtradeReader, position, type);
        return trace ? quantityOf(trace->units) : 0;
    }
    const auto* header = analogHeader(position, type);
    if (!header)
        return 0;
    return int(header->domain == UnitDomain::AlternateUnit ? header->unit : header->alternateUnit);
}

QString CBrevet::GetChannelUnit(int position, ChannelType type) const
{
    return unitText(GetChannelQuantity(position, type));
}

QString CBrevet::GetAltChannelUnit(int position, ChannelType type) const
{
    return isComtrade() ? GetChannelUnit(position, type) : unitText(GetAltChannelQuantity(position, type));
}

int CBrevet::GetDomainType(int position, ChannelType type) const
{
    if (type == ChannelType::None)
        return -1;
    if (isComtrade())
        return int(UnitDomain::AlternateUnit);
    if (const auto* header = analogHeader(position, type))
        return int(header->domain);
    return int(type == ChannelType::Digital ? UnitDomain::Unset : UnitDomain::AlternateUnit);
}

double CBrevet::GetChannelScaleFactor(int position, ChannelType type) const
{
    // Anything larger is a field that the device never filled.
    constexpr double largestRatio = 1e13;
    if (isComtrade())
        return m_comtradeReader->GetPrimaryScaleFactor(position);
    const auto* header = analogHeader(position, type);
    if (!header || header->primaryScale > largestRatio)
        return 1;
    const bool applies = !isChannelRecorded(type) || (header->flags & orsel::sRcdAnlgChanInfo::HasPrimaryScale);
    return applies ? header->primaryScale : 1;
}

std::optional<double> CBrevet::GetChannelFullScale(int number, ChannelType type) const
{
    const auto known = m_cache.fullScales.find({type, number});
    return known == m_cache.fullScales.end() ? std::nullopt : std::optional(known->second);
}

Phase CBrevet::GetPhase(int position, ChannelType type) const
{
    if (!isComtrade()) {
        const auto* header = analogHeader(position, type);
        return header ? header->phase : Phase::None;
    }
    if (const auto* trace = traceOf(*m_comtradeReader, position, type)) {
        for (const auto& [letter, phase] : {std::pair{"A", Phase::A}, {"B", Phase::B}, {"C", Phase::C}}) {
            if (trace->phase == letter)
                return phase;
        }
    }
    return Phase::None;
}

double CBrevet::GetSkewFactor(int position, ChannelType type) const
{
    const auto* header = m_record && type == ChannelType::FaultAnalog ? analogHeader(position, type) : nullptr;
    return header ? header->skew : 0;
}

double CBrevet::GetPhaseError(int position, ChannelType type) const
{
    if (!m_record || !m_settings || !isRecorder())
        return 0;
    return m_settings->voranService().GetPhaseError(inputOf(position, type), type);
}

QString CBrevet::getChanInfoId(int position, ChannelType type) const
{
    if (isComtrade() || type == ChannelType::None)
        return {};
    const orsel::sRcdIdent id = GetRecordId().value_or(orsel::sRcdIdent{});
    const QDateTime trigger = localTime(GetTimeInfo().value_or(orsel::sRcdTime{}).seconds);
    return QStringList{"Make:\t\t" + id.productName,
                       "Name:\t\t" + GetChannelName(position, type).value,
                       "Type:\t\t" + getChannelTypeString(type),
                       "TriggerTime:\t" + formatTime(trigger, "%Y-%b-%d  %H : %M : %S"),
                       "Station:\t" + id.stationName,
                       "Location:\t" + id.location,
                       "UnitID:\t\t" + id.unitId,
                       "File:\t\t" + m_showName}
        .join('\n');
}

} // namespace zek::brevet
