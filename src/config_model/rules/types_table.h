// The types that a function can have (Va, IbSum, Vseq ...), and the masks that select them.
#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

namespace zek::voran {

/// One bit a type from bit 4 up; the flags of a single type carry its `FunctionKind` in bits 0 to 3.
using TypeFlags = std::uint32_t;

namespace type_mask {
inline constexpr TypeFlags kindBits = 0x0000000F;
inline constexpr TypeFlags all = ~kindBits;

inline constexpr TypeFlags voltage = 0x000000F0;
inline constexpr TypeFlags current = 0x08000F00;
inline constexpr TypeFlags dc = 0x00400000;
inline constexpr TypeFlags acAnalog = voltage | current;
inline constexpr TypeFlags analog = acAnalog | dc;

inline constexpr TypeFlags voltageSum = 0x0000F000;
inline constexpr TypeFlags neutralSum = 0x10000000;
inline constexpr TypeFlags currentSum = 0x000F0000 | neutralSum;
inline constexpr TypeFlags summation = voltageSum | currentSum;

inline constexpr TypeFlags voltageSequence = 0x00100000;
inline constexpr TypeFlags currentSequence = 0x00200000;
inline constexpr TypeFlags sequence = voltageSequence | currentSequence;

inline constexpr TypeFlags impedance = 0x00800000;
inline constexpr TypeFlags wattsVars = 0x01000000;
inline constexpr TypeFlags externalInput = 0x02000000;
inline constexpr TypeFlags frequency = 0x04000000;
inline constexpr TypeFlags logic = 0x20000000;
inline constexpr TypeFlags faultLocator = 0x40000000;
inline constexpr TypeFlags powerFactor = 0x80000000;

// What can feed a computed function.
inline constexpr TypeFlags voltageSource = voltage | voltageSum;
inline constexpr TypeFlags currentSource = current | (currentSum & ~neutralSum);
inline constexpr TypeFlags anySource = acAnalog | summation;
} // namespace type_mask

/// Selects one of an element's function lists.
enum FunctionKind {
    VoltageKind,
    CurrentKind,
    DCKind,
    VoltageSequenceKind,
    CurrentSequenceKind,
    ImpedanceKind,
    WattsVarsKind,
    ExternalInputKind,
    LogicKind,
    FaultLocatorKind,
    PowerFactorKind,
    functionKindCount,
};

struct sTypesEntry {
    const char* name;
    /// Opens the names of meters and states.
    const char* shortName;
    TypeFlags flags;
    /// The type bits of all types of the same family.
    TypeFlags groupMask;

    FunctionKind kind() const { return static_cast<FunctionKind>(flags & type_mask::kindBits); }
    bool meets(TypeFlags mask) const { return (flags & mask & type_mask::all) != 0; }

    static constexpr unsigned count = 28;
    static constexpr bool IsValidIndex(unsigned index) { return index < count; }
    /// The kind bits of `flags` are ignored.
    static const sTypesEntry* LookupType(TypeFlags flags);
    /// Ignores case.
    static const sTypesEntry* LookupType(QStringView name);
};

extern const std::array<sTypesEntry, sTypesEntry::count> typesTable;

} // namespace zek::voran
