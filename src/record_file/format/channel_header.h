// The headers of analog, digital, time and trend channels, in the one form that serves every record version.
#pragma once

#include "record_file/format/channel_type.h"
#include "record_file/format/record_header.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zek::orsel {

enum class Unit : std::uint16_t {
    None = 0,
    Volts = 1,
    Amperes = 2,
    Milliamperes = 3,
    Millivolts = 4,
    Kilovolts = 5,
    Megawatts = 6,
    Megavars = 7,
    Hertz = 8,
    Ohms = 9,
    Degrees = 10,
    PerUnit = 11,
    Percent = 12,
    Watts = 13,
    Vars = 14,
    VoltAmperes = 15,
    Kilovars = 16,
    Kilowatts = 17,
    KilovoltAmperes = 18,
    MegavoltAmperes = 19,
    Kiloamperes = 20,
    Megavolts = 21,
};

/// Any value but A, B and C means no phase; `None` is the usual one.
enum class Phase : std::uint16_t { Unset = 0, A = 1, B = 2, C = 3, None = 4 };

/// Selects the unit in which a recorder's channel is shown.
enum class UnitDomain : std::uint16_t { Unset = 0, AlternateUnit = 1, Unit = 2, PerUnit = 3 };

enum class Compression : std::uint16_t {
    Raw = 0,
    RequestSecondDifference = 1, ///< Before writing; stored as `SecondDifference` or `Incompressible`.
    RawTime = 2,
    RunLength = 7, ///< Digital channels.
    SecondDifference = 9,
    FirstDifference = 10,
    RequestFirstDifference = 11, ///< Before writing; stored as `FirstDifference` or `Incompressible`.
    Incompressible = 13,         ///< Raw, because compression would have saved nothing.
};

struct sRcdAnlgChanInfo {
    /// Bit of `flags`: `primaryScale` applies.
    static constexpr std::uint32_t HasPrimaryScale = 0x1;

    std::uint16_t number = 0; ///< Among the channels of its type.
    QString name;             ///< Up to 33 characters are stored, 20 before version 7.
    ChannelType type = ChannelType::None;
    Unit unit = Unit::None;
    Unit alternateUnit = Unit::None; ///< The same as `unit` before version 10.
    Phase phase = Phase::Unset;
    std::uint32_t flags = 0; ///< The conversions that the channel supports.
    UnitDomain domain = UnitDomain::Unset;
    std::uint16_t reservedAfterDomain = 0;
    std::int16_t sampleRate = 0; ///< Samples a second; seconds a sample in a trend channel.
    Compression compression = Compression::Raw;
    double scale = 0; ///< A stored sample stands for sample * scale + offset.
    double offset = 0;
    std::int32_t skew = 0; ///< Microseconds.
    double fullScale = 0;
    double primaryScale = 0;  ///< The transformer ratio, primary to secondary.
    double primaryOffset = 0; ///< The kV base, except in DC channels.
    std::array<double, 2> reservedFactors{};
    double phaseCorrection = 0; ///< Degrees: the external correction, or a transformer's compensation angle.
    std::uint32_t sampleCount = 0;
    std::uint32_t storedByteCount = 0; ///< Set on writing, like `rawByteCount`, `minimum` and `maximum`.
    std::uint32_t rawByteCount = 0;
    std::uint32_t pretriggerCount = 0;
    std::uint32_t reservedAfterCounts = 0;
    double minimum = 0; ///< Scaled values.
    double maximum = 0;

    bool operator==(const sRcdAnlgChanInfo&) const = default;
};

struct sRcdDigChanInfo {
    std::uint16_t number = 0;
    QString name;
    std::array<std::uint8_t, 6> reservedAfterName{};
    std::int16_t sampleRate = 0;
    Compression compression = Compression::Raw;
    std::array<std::uint8_t, 6> reservedAfterCompression{};
    std::uint32_t sampleCount = 0;
    std::uint32_t storedByteCount = 0;
    std::uint32_t rawByteCount = 0;
    std::uint32_t pretriggerCount = 0;
    std::uint32_t reservedAfterCounts = 0;

    bool operator==(const sRcdDigChanInfo&) const = default;
};

/// The time channel holds the time of every sample of a trend log.
struct sRcdTimeChanInfo {
    Compression compression = Compression::RawTime;
    std::uint32_t sampleCount = 0;
    std::uint32_t storedByteCount = 0;
    std::uint32_t rawByteCount = 0;
};

/// One unbroken stretch of a trend channel.
struct sRcdTrendChanInfo {
    sRcdTime start; ///< Of the first sample; only the seconds count.
    sRcdAnlgChanInfo channel;
};

/// A channel of a linked trend record.
struct sNamedTrendChanInfo {
    sRcdAnlgChanInfo channel;
    QString displayName; ///< For example "IA:rms[Min]".
};

/// A decoded channel. There is one time for every value.
struct ChannelSamples {
    /// Seconds from the trigger; seconds since 1970 in a trend log; local days since 1899-12-30 in a trend channel.
    std::vector<double> times;
    /// Scaled values; NaN marks a gap in a trend channel.
    std::vector<double> values;
};

/// The times of samples taken at a constant rate: (index - pretriggerCount) / rate seconds from the trigger.
struct EvenTimes {
    std::uint32_t count = 0;
    std::uint32_t pretriggerCount = 0;
    /// Samples a second; above 0.
    int rate = 1;

    std::vector<double> values() const;
};

/// A decoded channel as it is stored, a quarter of the size of its values: the 16-bit codes of an analog channel, or
/// the states of a digital one. There is one time for every code.
struct ChannelCodes {
    /// Empty when the times are even.
    std::vector<double> times;
    std::optional<EvenTimes> evenTimes;
    std::vector<std::int16_t> codes;
    /// A state is 1 for any code but 0; an analog value is code * scale + offset.
    bool isStates = false;
    double scale = 1;
    double offset = 0;
    /// The code of a sample that was not recorded, which reads as 0.
    std::optional<std::int16_t> noData;

    double value(std::int16_t code) const
    {
        if (isStates)
            return code != 0 ? 1.0 : 0.0;
        return code == noData ? 0.0 : code * scale + offset;
    }
    /// The values of all codes, and all times.
    ChannelSamples decoded() &&;
};

} // namespace zek::orsel
