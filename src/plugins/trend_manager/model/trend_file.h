// One trend or trend-event file, on the recorder, on disk, or both.
#pragma once

#include "device_comms/blocks/trend_blocks.h"
#include "plugins/trend_manager/model/trend_channel.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace zek::drifter {

struct RemoteDirectory;

/// The ten bytes that name a file, packed for hashing; two files with equal keys are one file.
struct FileKey {
    std::uint64_t high = 0; ///< Start second, signature and index.
    std::uint16_t low = 0;  ///< Directory number and flags.

    static FileKey of(const linkwell::sTrendChanRcdId& id);
    bool operator==(const FileKey&) const = default;
};

struct FileKeyHash {
    std::size_t operator()(const FileKey& key) const
    {
        // A full mix: neighbouring days and channels differ in few bits.
        std::uint64_t value = key.high ^ (std::uint64_t(key.low) << 48 | key.low);
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return std::size_t(value ^ (value >> 31));
    }
};

namespace file_flags {
constexpr std::uint8_t WeekdayMask = 0x0F;
constexpr std::uint8_t OptionMask = 0x70;
constexpr int OptionShift = 4;
constexpr std::uint8_t Temporary = linkwell::sTrendChanRcdId::madeOnRequest;
} // namespace file_flags

/// What a local file's header says about it.
struct LocalHeader {
    linkwell::sTrendChanRcdId id;
    QString channelName; ///< Empty for an event file.
    LocalSeconds start = 0;
    LocalSeconds end = 0;
    bool hasTimes = false;
    std::uint32_t size = 0;
};

struct TrendFile {
    linkwell::sTrendChanRcdId id;
    std::uint32_t size = 0;
    QString localPath; ///< Empty when there is no local copy.
    /// Of the local copy, as its header says: a copy of a file on the recorder is whole only at the size listed.
    std::uint32_t localSize = 0;
    LocalSeconds start = 0;
    LocalSeconds end = 0;
    QString channelName;
    /// The recorder's directory that holds it; null when it is not on the recorder or lies in the area of files made
    /// on demand (`onDemand`).
    RemoteDirectory* directory = nullptr;
    bool onDemand = false;
    TrendChannel* channel = nullptr;
    /// The local scan that last met its copy.
    std::uint32_t localScan = 0;

    bool isEventFile() const { return id.isEventFile(); }
    bool isTemporary() const { return id.flags & file_flags::Temporary; }
    bool isRemote() const { return directory || onDemand; }
    bool isLocal() const { return !localPath.isEmpty(); }
    bool hasWholeCopy() const { return isLocal() && (!isRemote() || localSize == size); }
    std::uint16_t option() const
    {
        return std::uint16_t((id.flags & file_flags::OptionMask) >> file_flags::OptionShift);
    }
    int weekday() const { return id.flags & file_flags::WeekdayMask; }

    /// Takes the local copy's path, name and times; the size stays the one that the recorder listed.
    void adoptLocal(const QString& path, const LocalHeader& header);
};

} // namespace zek::drifter
