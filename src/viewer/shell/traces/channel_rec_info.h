// Names one channel of one open record.
#pragma once

#include "record_file/format/channel_type.h"
#include "record_info/channel_ref.h"

#include <QString>

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

using brevet::CBrevet;
using orsel::ChannelType;

/// Stands for "no channel type": -1 in the 16 bits of a type.
inline constexpr auto noChannelType = ChannelType(0xFFFF);

class CChannelRecInfo {
public:
    CChannelRecInfo() = default;
    CChannelRecInfo(CBrevet* record, ChannelType channelType, int channelNumber)
        : type(channelType), number(channelNumber), m_record(record)
    {
    }

    /// Null changes nothing. The record is borrowed; open records outlive all views.
    void SetRecord(CBrevet* record) { m_record = record ? record : m_record; }
    CBrevet* GetRecord() const { return m_record; }
    brevet::ChannelRef channelRef() const { return {type, number}; }

    ChannelType type = noChannelType;
    /// The channel's position, as the record's channel queries take it.
    int number = -1;
    /// From the channel tree: the path of the record opened last, or the IED name of a deleted record.
    QString text;

private:
    CBrevet* m_record = nullptr;
};

} // namespace zek::sarvex
