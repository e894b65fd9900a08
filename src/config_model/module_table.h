// The recorder's analog input modules: the one table behind configurations and record information.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zek::voran {

struct ModuleRow {
    /// Six digits. Files name the module by it from settings version 5 on.
    int partNumber;
    std::string_view description;
    /// What files below settings version 5 call the module; empty when they cannot name it.
    std::string_view oldName;
    /// The types of input that the module can measure.
    std::uint32_t typeMask;
    float nominal;
    std::string_view unit;
    float maximum;
    float minimum;
    float phaseError; ///< Degrees.
};

inline constexpr std::uint32_t voltageModuleMask = 0x000000F0;
inline constexpr std::uint32_t currentModuleMask = 0x08000F00;
inline constexpr std::uint32_t dcModuleMask = 0x00400000;
inline constexpr std::uint32_t programmableModuleMask = 0xFFFFFFFF;

inline constexpr std::array<ModuleRow, 12> moduleTable{{
    {410069, "69 V AC voltage", "69V", voltageModuleMask, 69, "V", 138, 0, 0},
    {410120, "120 V AC voltage", "120V", voltageModuleMask, 120, "V", 240, 0, 0},
    {410240, "240 V AC voltage", "", voltageModuleMask, 240, "V", 480, 0, 0},
    {420500, "5 A AC current", "5A", currentModuleMask, 5, "A", 100, 0, 0},
    {420510, "5 A AC current, wide range", "5A-200A", currentModuleMask, 5, "A", 200, 0, 0},
    {420520, "5 A AC current, split core", "5A-SPLIT", currentModuleMask, 5, "A", 100, 0, 0},
    {420100, "1 A AC current", "1A", currentModuleMask, 1, "A", 20, 0, 0},
    {430000, "Programmable DC", "", programmableModuleMask, 20, "mA", 25, 4, 0},
    {420530, "5 A AC current, metering", "", currentModuleMask, 5, "A", 10, 0, 0},
    {420110, "1 A AC current, wide range", "", currentModuleMask, 1, "A", 40, 0, 0},
    {430020, "4-20 mA DC transducer", "", dcModuleMask, 20, "mA", 25, 4, 0},
    {430250, "250 V DC voltage", "", dcModuleMask, 250, "V", 300, 0, 0},
}};

// The rows, counted from 1, that new inputs start with.
inline constexpr int defaultVoltageModuleRow = 1;
inline constexpr int defaultCurrentModuleRow = 4;
inline constexpr int programmableDcModuleRow = 8;

/// The part number of the standard 5 A current module.
inline constexpr int standardCurrentModule = moduleTable[defaultCurrentModuleRow - 1].partNumber;

/// The rating in amperes of a current module; nothing for any other part number.
constexpr std::optional<int> currentModuleRating(int partNumber)
{
    for (const ModuleRow& row : moduleTable) {
        if (row.partNumber == partNumber && row.typeMask == currentModuleMask)
            return static_cast<int>(row.nominal);
    }
    return std::nullopt;
}

} // namespace zek::voran
