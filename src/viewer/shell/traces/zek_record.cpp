#include "viewer/shell/traces/zek_record.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"

namespace zek::sarvex {

ZEKRecord::ZEKRecord(CBrevet* record, int channelNumber, ChannelType channelType)
    : m_record(record), m_channelNumber(channelNumber), m_channelType(channelType)
{
}

QString ZEKRecord::getSource() const
{
    return m_record ? m_record->GetFileName() : QString();
}

QString ZEKRecord::getDevice() const
{
    return m_record ? m_record->GetIEDName() : QString();
}

QString ZEKRecord::getName() const
{
    return m_record ? m_record->GetRecordShowName() : QString();
}

QStringList ZEKRecord::getTraceNames() const
{
    return m_record ? m_record->GetChannelNameList(m_channelType) : QStringList();
}

int ZEKRecord::getTraceCount()
{
    if (m_channelCount < 0 && m_record) {
        const int count = m_record->positionCount(m_channelType);
        if (count > 0)
            m_channelCount = count;
    }
    return m_channelCount;
}

void ZEKRecord::selectTrace(int index)
{
    if (index < 0 || index >= getTraceCount())
        return;
    m_channelNumber = index;
    if (current())
        return;
    try {
        m_cache[index] = readChannel();
    } catch (const std::exception&) {
        prompts::warn(format("Record data for channel %d and channel type  %d is not found", index, m_channelType));
    }
}

ZEKRecord::ChannelCacheEntry ZEKRecord::readChannel() const
{
    const auto reported = [this](auto answer, const char* what) {
        if (!answer)
            prompts::warn(
                format("Unable to get the %s for channel no  %d and type %d", what, m_channelNumber, m_channelType));
        return answer.value;
    };
    const QString name =
        reported(m_record->GetChannelName({m_channelType, m_channelNumber}), "channel name information");
    reported(m_record->GetChannelSamples({m_channelType, m_channelNumber}), "samples information");
    const brevet::ChannelData data = reported(m_record->GetChannelData({m_channelType, m_channelNumber}), "data");
    return {name, data.times, data.values};
}

const ZEKRecord::ChannelCacheEntry* ZEKRecord::current() const
{
    const auto entry = m_cache.find(m_channelNumber);
    return entry == m_cache.end() ? nullptr : &entry->second;
}

QString ZEKRecord::getTraceName() const
{
    return current() ? current()->name : QString();
}

int ZEKRecord::getSampleCount() const
{
    return current() ? std::min(current()->times.size(), current()->values.size()) : -1;
}

SampleArray ZEKRecord::getXData() const
{
    return current() ? current()->times : SampleArray();
}

SampleArray ZEKRecord::getYData() const
{
    return current() ? current()->values : SampleArray();
}

} // namespace zek::sarvex
