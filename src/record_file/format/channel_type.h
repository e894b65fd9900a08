// The kinds of channel that a record can hold and the chunks in which they are stored.
#pragma once

#include "record_file/format/chunk.h"

#include <cstdint>
#include <optional>

namespace zek::orsel {

/// Fault channels are sampled at high speed, swing channels at low speed.
enum class ChannelType : std::uint16_t {
    None = 0,
    Analog = 1, ///< Every analog channel of a record before version 4.
    SecondAnalog = 2,
    Digital = 3,
    FaultAnalog = 4,
    FaultNegativeSequence = 6,
    FaultPositiveSequence = 7,
    FaultZeroSequence = 8,
    FaultSingleHarmonic = 9,
    FaultSummation = 10,
    FaultWatts = 11,
    FaultThd = 12,
    SwingAnalog = 13,
    SwingPositiveSequence = 14,
    SwingSummation = 15,
    SwingWatts = 16,
    SwingVars = 17,
    SwingFrequency = 18,
    SwingImpedance = 19,
    Time = 20,
    TrendMagnitude = 21,
    TrendAngle = 22,
    TrendThd = 23,
    TrendSingleHarmonic = 24,
    TrendDc = 25,
    TrendSummationMagnitude = 26,
    TrendSummationAngle = 27,
    TrendZeroSequence = 28,
    TrendPositiveSequence = 29,
    TrendNegativeSequence = 30,
    TrendWatts = 31,
    TrendVars = 32,
    TrendVoltAmperes = 33,
    TrendImpedanceMagnitude = 34,
    TrendImpedanceAngle = 35,
    TrendFrequency = 36,
    TrendLog = 37,
    TrendEvents = 38,
    TrendPowerFactor = 39,
    SwingPowerFactor = 40,
    FaultVars = 41,
    SwingDerivedEvent = 42,
    SwingNegativeSequence = 43,
    SwingZeroSequence = 44,
};

inline constexpr int ChannelTypeCount = 45;

/// Where a channel type occurs.
enum class ChannelFlag : std::uint8_t {
    Fault = 0x01,
    Swing = 0x02,
    Time = 0x04,
    Trend = 0x08,
    TrendEvents = 0x10,
    Recorded = 0x20,
    Disturbance = 0x40,
};

bool hasFlag(ChannelType type, ChannelFlag flag);

/// The id of the chunks of `type` in a record of that version; nothing for a number that is no channel type.
std::optional<ChunkId> GetChunkType(ChannelType type, int recordVersion);

/// Nothing for a chunk that is no channel, and for "ANLG", which names no single type.
std::optional<ChannelType> channelTypeOf(ChunkId id);

} // namespace zek::orsel
