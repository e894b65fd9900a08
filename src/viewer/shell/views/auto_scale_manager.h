// The first Y range of an analog graph, from the channel that is dropped on it.
#pragma once

#include "viewer/shell/traces/channel_rec_info.h"

namespace zek::sarvex {

class CAutoScaleManager {
public:
    CAutoScaleManager(ChannelType type, int number, const CBrevet* record);

    /// False without a record, and for a channel that has no natural range.
    bool CalculateLimits();
    double GetMinLimit() const { return m_minimum; }
    double GetMaxLimit() const { return m_maximum; }

private:
    double m_maximum = 0;
    double m_minimum = 0;
    ChannelType m_type;
    int m_number;
    const CBrevet* m_record;
};

} // namespace zek::sarvex
