// What the facade's channels measure, and how their values are scaled.
#include "record_info/brevet.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_file/generic_record.h"
#include "record_info/native_source.h"
#include "record_info/record_source.h"
#include "record_info/settings/settings_service.h"

namespace zek::brevet {
using orsel::unitText;

int CBrevet::GetChannelQuantity(int position, ChannelType type) const
{
    return type == ChannelType::None ? -1 : m_source->channelQuantity(position, type);
}

int CBrevet::GetAltChannelQuantity(int position, ChannelType type) const
{
    return type == ChannelType::None ? -1 : m_source->altChannelQuantity(position, type);
}

QString CBrevet::GetChannelUnit(int position, ChannelType type) const
{
    return unitText(GetChannelQuantity(position, type));
}

QString CBrevet::GetAltChannelUnit(int position, ChannelType type) const
{
    return type == ChannelType::None ? unitText(-1) : m_source->altChannelUnit(position, type);
}

int CBrevet::GetDomainType(int position, ChannelType type) const
{
    return type == ChannelType::None ? -1 : m_source->domainType(position, type);
}

double CBrevet::GetChannelScaleFactor(int position, ChannelType type) const
{
    return m_source->scaleFactor(position, type);
}

std::optional<double> CBrevet::GetChannelFullScale(int number, ChannelType type) const
{
    return m_source->fullScale(number, type);
}

Phase CBrevet::GetPhase(int position, ChannelType type) const
{
    return m_source->phase(position, type);
}

double CBrevet::GetSkewFactor(int position, ChannelType type) const
{
    const auto* header =
        m_record && type == ChannelType::FaultAnalog ? m_native->analogHeader(position, type) : nullptr;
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
    if (type == ChannelType::None)
        return {};
    return m_source->channelDescription(position, type, m_showName);
}

} // namespace zek::brevet
