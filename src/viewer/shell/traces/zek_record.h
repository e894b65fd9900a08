// Serves one channel of an open record to the curves of the graph toolkit.
#pragma once

#include "record_info/channel_ref.h"
#include "toolkit/graph/data/y_record_producer.h"
#include "viewer/shell/traces/channel_rec_info.h"

#include <map>

namespace zek::sarvex {

/// It has no samples until `selectTrace` has chosen a channel. They are then shared with the record, never copied.
class ZEKRecord : public YRecordProducer {
    Y_OBJECT(ZEKRecord, YRecordProducer)

public:
    /// The record is borrowed.
    ZEKRecord(CBrevet* record, int channelNumber, ChannelType channelType);

    CBrevet* GetBrevet() const { return m_record; }
    /// The channel's position among those of its type, which is not the record's own number of it.
    int GetChannelNumber() const { return m_channelNumber; }
    ChannelType GetChannelType() const { return m_channelType; }
    /// The channel as the facade names it.
    brevet::ChannelRef channelRef() const { return {m_channelType, m_channelNumber}; }

    QString getSource() const override;
    QString getDevice() const override;
    QString getName() const override;
    QStringList getTraceNames() const override;
    /// The channels of this type; all channels of a COMTRADE record.
    int getTraceCount() override;
    /// Tells the user what cannot be read. An index that is no channel changes nothing.
    void selectTrace(int index) override;
    QString getTraceName() const override;

    int getSampleCount() const override;
    SampleArray getXData() const override;
    SampleArray getYData() const override;

private:
    struct ChannelCacheEntry {
        QString name;
        SampleArray times;
        SampleArray values;
    };

    const ChannelCacheEntry* current() const;
    ChannelCacheEntry readChannel() const;

    CBrevet* m_record;
    int m_channelNumber;
    ChannelType m_channelType;
    int m_channelCount = -1;
    std::map<int, ChannelCacheEntry> m_cache;
};

} // namespace zek::sarvex
