// The levels on the wires of a logic function's schematic, for trying its truth table out before it is saved.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace zek::cfgedit {

/// Wires 0 to 4 are the inputs, 5 to 12 the gates' inputs after the inverters and the chain, 13 the last gate's
/// output and 14 the delay's output. The levels live only here and are never stored.
class LogicLevels {
public:
    static constexpr int inputs = 5;
    static constexpr int gates = 4;
    static constexpr int wires = 15;

    /// The gate's result for an operation text such as "NAND"; 0 for a text that names no operation.
    static int gateValue(const QString& operation, int a, int b);

    int level(int wire) const { return m_levels.at(wire); }
    /// Flips an input's level; false for a wire that is no input.
    bool toggle(int wire);
    /// Works every wire out from the inputs, the inversion texts ("INV" inverts) and the gates' operation texts.
    /// Gives the wires whose level changed.
    std::vector<int> evaluate(const std::array<QString, inputs>& inversions,
                              const std::array<QString, gates>& operations);

private:
    std::array<int, wires + 1> m_levels{};
};

} // namespace zek::cfgedit
