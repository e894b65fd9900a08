// The layout of the meter-group cache file, which keeps a recorder's group and channel definitions between sessions.
#pragma once

#include "device_comms/blocks/input_blocks.h"
#include "device_comms/blocks/settings_blocks.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace zek::meters {

using linkwell::sICSettingsInfo;
using linkwell::sMeterChanDef;
using linkwell::sMeterGroupDef;

namespace cache_layout {
inline constexpr std::uint32_t headerTag = 162;
inline constexpr std::uint32_t version = 2;
inline constexpr int headerSize = 184;
inline constexpr int groupRecordSize = 160;
inline constexpr int channelRecordSize = 68;
inline constexpr int mostGroups = 12;
inline constexpr int identityTextSize = 81;
/// The key that ends the channel records; the rest of that record is zero.
inline constexpr std::uint16_t terminatorKey = 0xFFFF;
} // namespace cache_layout

/// One channel record as it lies in the file, so that bytes this program does not read are written back unchanged.
struct CachedChannel {
    std::int16_t key = 0;
    QByteArray record;

    sMeterChanDef definition() const;
    static CachedChannel from(std::int16_t key, const sMeterChanDef& definition);
};

/// A group that was never collected is written as a record of zeros.
struct CacheContents {
    sICSettingsInfo identity;
    std::vector<std::optional<sMeterGroupDef>> groups;
    std::vector<CachedChannel> channels;
};

enum class CacheVerdict {
    Accepted,
    Mismatch,  ///< Of another layout, another recorder or older settings: dropped without a word.
    Corrupted, ///< Cut short or with bad records: the user is told.
};

struct CacheReading {
    CacheVerdict verdict = CacheVerdict::Mismatch;
    std::vector<CachedChannel> channels;
};

/// Checks a file against the recorder's settings identity and group list, in the order that decides between a
/// silent rebuild and a reported one.
CacheReading readCacheFile(QByteArrayView file, const sICSettingsInfo& identity,
                           const std::vector<sMeterGroupDef>& groups);
QByteArray writeCacheFile(const CacheContents& contents);

} // namespace zek::meters
