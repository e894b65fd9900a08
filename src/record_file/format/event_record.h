// One entry of a record's event list.
#pragma once

#include "record_file/format/record_header.h"

#include <QString>

#include <array>
#include <bit>
#include <cstdint>

namespace zek::orsel {

enum class ParameterType : std::int16_t {
    None = 0,
    Integer = 2,
    Float = 3,
    Ticks = 14, ///< An integer count of 1/5760 s.
};

/// How a parameter's value is turned into text.
enum class Conversion : std::int16_t {
    NO_CONV = 0,
    SCALED_0_625 = 1,
    PHASE_GND_TXT = 2,
    PHASE_LOOP_TXT = 3,
    PHASE_TXT = 4,
    OVER_UNDER_TXT = 5,
    FAULT_TYPE_TXT = 6,
    WEAK_INFEED_TXT = 7,
    SHOT_TXT = 8,
    SCALED_0_001 = 10,
    ENERGY_TXT = 11,
    IOH_TXT = 12,
    CHANNEL_TXT = 13,
};

/// A parameter's value together with its definition.
struct EventParameter {
    ParameterType valueType = ParameterType::None;
    std::uint32_t valueBits = 0;

    ParameterType type = ParameterType::None; ///< The definition's type, which decides how the value is shown.
    QString StrFormat;                        ///< In the style of printf, straight from the file: never trust it.
    std::int16_t MaxStrSize = 0;              ///< Negative for no limit.
    Conversion ConvCode = Conversion::NO_CONV;

    std::int32_t asInteger() const { return std::bit_cast<std::int32_t>(valueBits); }
    float asFloat() const { return std::bit_cast<float>(valueBits); }

    bool operator==(const EventParameter&) const = default;
};

/// An event of any record version: the stored forms differ only in their number of parameters.
struct sRcdEvent {
    std::uint32_t Secs = 0; ///< Since 1970-01-01 00:00 UTC.
    std::uint32_t microseconds = 0;
    std::uint32_t reserved = 0;
    std::uint16_t irigSync = 0;
    std::uint16_t eventClass = 0;
    std::int16_t priority = 0;
    std::uint16_t notify = 0;
    std::uint16_t delay = 0;
    QString IEDName;       ///< 20 characters.
    QString ElementName;   ///< 10 characters.
    QString Type;          ///< 5 characters.
    QString Description;   ///< 12 characters.
    QString Detector;      ///< 9 characters.
    QString DetectorState; ///< 8 characters.
    std::array<EventParameter, 4> parameters;
    int parameterCount = 4; ///< 3 when read from a record before version 11.
    QString LogText;        ///< 50 characters; its "~" tokens stand for the fields above (see `EventHandler`).

    /// The trigger event is the one that happened at the record's time.
    bool happenedAt(const sRcdTime& time) const { return Secs == time.seconds && microseconds == time.microseconds; }

    bool operator==(const sRcdEvent&) const = default;
};

using sRcdEventv11 = sRcdEvent;
using sEvent = sRcdEvent;
using sEventv11 = sRcdEvent;

} // namespace zek::orsel
