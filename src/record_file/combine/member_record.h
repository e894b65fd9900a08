// One recorder's record as a source of a combined record.
#pragma once

#include "record_file/combine/aiff_manager.h"
#include "record_file/format/aiff_io.h"
#include "record_file/format/channel_header.h"
#include "record_file/format/chunk_index.h"
#include "record_file/format/event_record.h"

#include <map>

namespace zek::orsel {

struct Sampling {
    int rate = 0;
    std::uint32_t pretriggerCount = 0;
};

/// The sampling that the channels of a type have to share, as set by the first of them.
using SamplingByType = std::map<ChannelType, Sampling>;
/// The number that the next channel of each type gets.
using ChannelCounters = std::array<std::uint16_t, ChannelTypeCount>;

/// Failures throw `RecordFailure`. All but the samples and settings is read on construction, so that a damaged
/// member shows before anything of it is written.
class MemberRecord {
public:
    /// `number` is 1 for the master.
    MemberRecord(const QString& path, int number);

    /// Whether this member can join `master`; its channels' sampling is checked against and entered in `sampling`.
    CombineStatus checkFit(const MemberRecord& master, SamplingByType& sampling) const;

    void copyHeader(cAiffIO& target) const;
    void copyChannels(cAiffIO& target, ChannelCounters& counters);
    void copySettings(cAiffIO& target);
    /// False when the member has no marker of derived channels.
    bool copyMarker(cAiffIO& target);

    int version() const { return m_block.header.version; }
    /// With the member's prefix; nothing when it has no event chunk.
    const std::optional<std::vector<sRcdEvent>>& events() const { return m_events; }

private:
    struct Channel {
        ChannelType type;
        Chunk chunk;
        QByteArray header;
    };

    QString prefix() const;
    void listChannels();
    void readEvents();
    QByteArray relabelled(const Channel& channel, std::uint16_t number) const;

    int m_number;
    cAiffIO m_file;
    ChunkIndex m_index;
    QByteArray m_headerBytes;
    HeaderBlock m_block;
    std::vector<Channel> m_channels;
    std::optional<std::vector<sRcdEvent>> m_events;
};

} // namespace zek::orsel
