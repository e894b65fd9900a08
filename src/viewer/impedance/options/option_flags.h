// The choices of the impedance options: the bits in which templates keep them, and the hints that announce them.
#pragma once

#include "viewer/impedance/calculators/impedance_calculator.h"

#include <array>
#include <cstdint>

namespace zek::sarvex {

namespace ImpedanceFlag {
enum Bit : std::uint32_t {
    ZPos = 0x2,
    Zab = 0x4,
    Zbc = 0x8,
    Zca = 0x10,
    Zan = 0x20,
    Zbn = 0x40,
    Zcn = 0x80,
    Blinders = 0x100,
    ZLine = 0x200,
    ZLoad = 0x400,
    Zone1 = 0x800,
    Zone2 = 0x1000,
    Zone3 = 0x2000,
    Zone4 = 0x4000,
    FromRecord = 0x8000,
    PhasePhase = 0x10000,
    PhaseGround = 0x20000,
    FromFile = 0x40000,
    SettingsLoaded = 0x80000,
    Version7Settings = 0x100000,
    Directional = 0x200000,
    /// This and the next three bits, for zones 1 to 4, count only in a template.
    Zone1Quad = 0x400000,
};

inline constexpr std::uint32_t phaseToPhaseLoops = Zab | Zbc | Zca;
inline constexpr std::uint32_t groundLoops = Zan | Zbn | Zcn;

/// Zones count from 0.
constexpr Bit zone(int index)
{
    return Bit(Zone1 << index);
}

constexpr Bit quad(int index)
{
    return Bit(Zone1Quad << index);
}
} // namespace ImpedanceFlag

/// Beside these, each of `optionElements` has two hints. A view heeds only those of its own dialog and canvas.
enum class ImpedanceHint {
    OptionsChanged = 999,   ///< `CImpedanceOption*`
    CanvasActivated = 2030, ///< `CImpedanceCanvas*`
    Calculated = 2031,      ///< `CImpedanceCanvas*`
};

/// Something that a check box of the options shows and hides.
struct OptionElement {
    const char* caption;
    ImpedanceFlag::Bit bit;
    /// Both carry the `CImpedanceOption*`.
    int onHint;
    std::optional<Loop> loop = {};

    constexpr int offHint() const { return onHint + 1; }
};

/// In the order in which they are applied.
inline constexpr auto optionElements = std::to_array<OptionElement>({
    {"Directional", ImpedanceFlag::Directional, 2028},
    {"Zone1", ImpedanceFlag::Zone1, 2000},
    {"Zone2", ImpedanceFlag::Zone2, 2002},
    {"Zone3", ImpedanceFlag::Zone3, 2004},
    {"Zone4", ImpedanceFlag::Zone4, 2006},
    {"Z-Line", ImpedanceFlag::ZLine, 2022},
    {"Z-Load", ImpedanceFlag::ZLoad, 2024},
    {"Blinders", ImpedanceFlag::Blinders, 2026},
    {"ZPos", ImpedanceFlag::ZPos, 2008, Loop::PositiveSequence},
    {"Zab", ImpedanceFlag::Zab, 2016, Loop::AB},
    {"Zbc", ImpedanceFlag::Zbc, 2018, Loop::BC},
    {"Zca", ImpedanceFlag::Zca, 2020, Loop::CA},
    {"Zan", ImpedanceFlag::Zan, 2010, Loop::AN},
    {"Zbn", ImpedanceFlag::Zbn, 2012, Loop::BN},
    {"Zcn", ImpedanceFlag::Zcn, 2014, Loop::CN},
});

} // namespace zek::sarvex
