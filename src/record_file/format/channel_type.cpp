#include "record_file/format/channel_type.h"

#include "record_file/format/record_version.h"

#include <array>

namespace zek::orsel {
namespace {

constexpr unsigned bit(ChannelFlag flag)
{
    return static_cast<unsigned>(flag);
}

constexpr unsigned Fault = bit(ChannelFlag::Fault) | bit(ChannelFlag::Disturbance);
constexpr unsigned RecordedFault = Fault | bit(ChannelFlag::Recorded);
constexpr unsigned SwingOnly = bit(ChannelFlag::Swing);
constexpr unsigned Swing = SwingOnly | bit(ChannelFlag::Disturbance);
constexpr unsigned TimeAxis = bit(ChannelFlag::Time) | bit(ChannelFlag::Disturbance);
constexpr unsigned Trend = bit(ChannelFlag::Trend);
constexpr unsigned TrendEvents = bit(ChannelFlag::TrendEvents);

struct ChannelKind {
    ChunkId id;
    unsigned flags;
};

/// Indexed by channel type.
constexpr std::array<ChannelKind, ChannelTypeCount> ChannelKinds{{
    {chunk_id::Unused, 0},                // 0
    {chunk_id::OldAnalog, RecordedFault}, // 1
    {chunk_id::OldAnalog, RecordedFault}, // 2
    {chunkId("DGTL"), RecordedFault},     // 3
    {chunkId("HANL"), RecordedFault},     // 4
    {chunk_id::Unused, 0},                // 5
    {chunkId("HNEG"), Fault},             // 6
    {chunkId("HPOS"), Fault},             // 7
    {chunkId("HZER"), Fault},             // 8
    {chunkId("HSHM"), Fault},             // 9
    {chunkId("HSUM"), Fault},             // 10
    {chunkId("HWAT"), Fault},             // 11
    {chunkId("HTHD"), Fault},             // 12
    {chunkId("LANL"), Swing},             // 13
    {chunkId("LPOS"), Swing},             // 14
    {chunkId("LSUM"), Swing},             // 15
    {chunkId("LWAT"), Swing},             // 16
    {chunkId("LVAR"), Swing},             // 17
    {chunkId("LF  "), Swing},             // 18
    {chunkId("LZ  "), Swing},             // 19
    {chunk_id::Unused, TimeAxis},         // 20
    {chunkId("TANM"), Trend},             // 21
    {chunkId("TANA"), Trend},             // 22
    {chunkId("TTHD"), Trend},             // 23
    {chunkId("TSHL"), Trend},             // 24
    {chunkId("TDC "), Trend},             // 25
    {chunkId("TSUM"), Trend},             // 26
    {chunkId("TSUA"), Trend},             // 27
    {chunkId("TZER"), Trend},             // 28
    {chunkId("TPOS"), Trend},             // 29
    {chunkId("TNEG"), Trend},             // 30
    {chunkId("TP  "), Trend},             // 31
    {chunkId("TQ  "), Trend},             // 32
    {chunkId("TS  "), Trend},             // 33
    {chunkId("TZM "), Trend},             // 34
    {chunkId("TZA "), Trend},             // 35
    {chunkId("TFRQ"), Trend},             // 36
    {chunkId("TLOG"), TrendEvents},       // 37
    {chunkId("TEVT"), TrendEvents},       // 38
    {chunkId("TPF "), Trend},             // 39
    {chunkId("LPF "), SwingOnly},         // 40
    {chunkId("HVAR"), Fault},             // 41
    {chunkId("LDEV"), Swing},             // 42
    {chunkId("LNEG"), Swing},             // 43
    {chunkId("LZER"), Swing},             // 44
}};

} // namespace

bool hasFlag(ChannelType type, ChannelFlag flag)
{
    const auto index = static_cast<std::size_t>(type);
    return index < ChannelKinds.size() && (ChannelKinds[index].flags & bit(flag)) != 0;
}

std::optional<ChunkId> GetChunkType(ChannelType type, int recordVersion)
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= ChannelKinds.size())
        return std::nullopt;
    if (type == ChannelType::FaultAnalog && recordVersion < record_version::TypedChunks)
        return chunk_id::OldAnalog;
    return ChannelKinds[index].id;
}

std::optional<ChannelType> channelTypeOf(ChunkId id)
{
    if (id == chunk_id::Unused || id == chunk_id::OldAnalog)
        return std::nullopt;
    for (std::size_t index = 0; index < ChannelKinds.size(); ++index) {
        if (ChannelKinds[index].id == id)
            return static_cast<ChannelType>(index);
    }
    return std::nullopt;
}

} // namespace zek::orsel
