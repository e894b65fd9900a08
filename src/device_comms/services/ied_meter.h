// The service of the recorder's live meter readings.
#pragma once

#include "device_comms/blocks/input_blocks.h"
#include "device_comms/link/comm_base.h"

#include <map>
#include <set>

namespace zek::linkwell {

/// Channel definitions and readings are kept in one map for all the meter services of the process.
/// Naming a key that is not in the reading list shows a message and gives `Misuse`.
class cIEDmeter : public cCommBase {
public:
    using ChannelMap = std::map<std::int16_t, cMeterItem>;

    explicit cIEDmeter(const QString& deviceName);

    virtual Result AddToReadingList(std::int16_t key);
    /// Gives 1 when the key has been removed.
    virtual Result RemoveFromReadingList(std::int16_t key);
    virtual int NumberOfReadings() const { return int(m_readingList.size()); }
    /// Polls every channel of the list, after fetching the definitions that are not known yet.
    virtual Result UpdateReadingList();

    virtual std::optional<cMeterItem> FindInList(std::int16_t key) const;
    virtual Result GetReadingValue(std::int16_t key, float& value) const;
    virtual Result GetReadingValue(std::int16_t key, std::int32_t& state, QString& text) const;
    virtual Result GetReadingInfo(std::int16_t key, sMeterChanDef& definition, QString& shortName) const;

    virtual Result GetMeterGroupDefs(int& count);
    virtual Result GetSingleMeterGroup(int index, sMeterGroupDef& group) const;
    const std::vector<sMeterGroupDef>& GetpMeterGroups() const { return m_groups; }
    Result GetSettingsInfo(sICSettingsInfo& info);

    /// Empties the reading list, and with `all` the shared map too.
    void InvalidateMeterDefs(bool all);

    /// False, and nothing changes, when the map already has the key.
    static bool AddChannelInfoItem(std::int16_t key, const sMeterChanDef& definition);
    static int GetChannelInfoCount();
    static const ChannelMap& channelInfo();
    /// An empty item for an unknown key, which the map does not keep.
    static cMeterItem ReadMeterChannel(std::int16_t key);

private:
    Result fetchMissingDefinitions();

    std::set<std::int16_t> m_readingList;
    std::vector<sMeterGroupDef> m_groups;
};

} // namespace zek::linkwell
