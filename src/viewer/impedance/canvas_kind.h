// The six kinds of calculation that an R-X canvas can hold, and which channels lead to each.
#pragma once

#include "viewer/impedance/calculators/impedance_calculator.h"

namespace zek::sarvex {

enum class CanvasKind { None, HighSpeedLoops, LowSpeedLoops, HighSpeedPosSeq, LowSpeedPosSeq, WattVar, Impedance };

constexpr bool hasPhaseLoops(CanvasKind kind)
{
    return kind == CanvasKind::HighSpeedLoops || kind == CanvasKind::LowSpeedLoops;
}

constexpr bool hasPositiveSequence(CanvasKind kind)
{
    return kind != CanvasKind::None && !hasPhaseLoops(kind);
}

struct KindTraits {
    std::unique_ptr<ImpedanceCalculator> (*makeCalculator)();
    /// The legend's entries, row by row; each row has one in the X and one in the Y list.
    std::vector<ImpedanceInput> entries;
    /// What the user is asked to select instead of a channel that does not fit.
    const char* wanted;
    /// What the entries say of the trajectory's source; while inputs are missing, the tool tips say the second.
    const char* source;
    const char* incompleteSource;
};

/// Not for `None`.
const KindTraits& traitsOf(CanvasKind kind);

/// Whether the channel's type can give an impedance in a record of that product.
bool IsChannelAllowed(const CChannelRecInfo& channel);

/// The kind that a canvas of kind `present` has with this channel; `None` when the channel does not fit.
CanvasKind kindWith(const CChannelRecInfo& channel, CanvasKind present);

} // namespace zek::sarvex
