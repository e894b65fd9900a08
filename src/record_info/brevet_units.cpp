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

int CBrevet::GetChannelQuantity(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? -1 : m_source->channelQuantity(channel);
}

int CBrevet::GetAltChannelQuantity(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? -1 : m_source->altChannelQuantity(channel);
}

QString CBrevet::GetChannelUnit(ChannelRef channel) const
{
    return unitText(GetChannelQuantity(channel));
}

QString CBrevet::shownUnit(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? unitText(-1) : m_source->channelUnit(channel);
}

QString CBrevet::GetAltChannelUnit(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? unitText(-1) : m_source->altChannelUnit(channel);
}

int CBrevet::GetDomainType(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? -1 : m_source->domainType(channel);
}

double CBrevet::GetChannelScaleFactor(ChannelRef channel) const
{
    return m_source->scaleFactor(channel);
}

std::optional<double> CBrevet::GetChannelFullScale(int number, ChannelType type) const
{
    return m_source->fullScale(number, type);
}

Phase CBrevet::GetPhase(ChannelRef channel) const
{
    return m_source->phase(channel);
}

double CBrevet::GetSkewFactor(ChannelRef channel) const
{
    return channel.type == ChannelType::None ? 0 : m_source->skew(channel);
}

double CBrevet::GetPhaseError(ChannelRef channel) const
{
    if (!m_record || !m_settings || !isRecorder())
        return 0;
    return m_settings->voranService().GetPhaseError(inputOf(channel), channel.type);
}

QString CBrevet::getChanInfoId(ChannelRef channel) const
{
    if (channel.type == ChannelType::None)
        return {};
    return m_source->channelDescription(channel, m_showName);
}

} // namespace zek::brevet
