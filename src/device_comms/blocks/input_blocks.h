// How a recorder describes its meters and its analog inputs.
#pragma once

#include <QString>

#include <array>
#include <bit>
#include <cstdint>

namespace zek::linkwell {

struct sMeterChanDef {
    static constexpr std::uint16_t stateKind = 3;

    std::uint16_t key = 0;
    std::uint16_t kind = 0;
    std::uint16_t secondaryUnit = 0;
    std::uint16_t primaryUnit = 0;
    std::uint16_t valueUnits = 0; ///< 1 secondary, 2 primary.
    float ratio = 0;              ///< Primary per secondary.
    std::uint16_t reserved = 0;
    QString name;
    /// The two texts of a state channel, or the offset of a measured one.
    std::array<char, 18> detail{};

    QString stateText(bool set) const;
    float offset() const;

    bool operator==(const sMeterChanDef&) const = default;
};

/// A meter channel with its latest reading.
struct cMeterItem {
    std::uint32_t readingWord = 0;
    std::uint32_t rawValue = 0;
    sMeterChanDef definition;
    QString shortName;

    float value() const { return std::bit_cast<float>(rawValue); }
    std::int32_t state() const { return std::int32_t(rawValue); }
};

struct sMeterGroupDef {
    enum Type : std::int16_t { Generic = 1, Digital = 2, Analog = 3 };
    static constexpr std::int16_t emptySlot = -1;

    QString name;
    std::int16_t slotsUsed = 0;
    std::int16_t type = Generic;
    std::array<std::int16_t, 72> keys{};
};

struct sHwAnlgChanDef {
    enum Kind : std::uint16_t { Ac = 1, Dc = 2 };

    std::uint16_t channelNumber = 0;
    std::uint16_t calibrationIndex = 0;
    std::uint16_t kind = Ac;
    std::uint16_t reserved = 0;
    float range = 0; ///< Full scale, in the channel's units.
    float baseGain = 0;
    float nominalLevel = 0;
    float secondLevel = 0;
    QString name;
    QString units;
};

struct sCalValue {
    float gain = 0;
    float offset = 0;
};

} // namespace zek::linkwell
