#include "plugins/config_editor/views/logic/logic_levels.h"

#include <functional>
#include <map>

namespace zek::cfgedit {

int LogicLevels::gateValue(const QString& operation, int a, int b)
{
    static const std::map<QString, std::function<bool(bool, bool)>> gatesByName{
        {"A", [](bool x, bool) { return x; }},
        {"B", [](bool, bool y) { return y; }},
        {"OR", [](bool x, bool y) { return x || y; }},
        {"AND", [](bool x, bool y) { return x && y; }},
        {"NOR", [](bool x, bool y) { return !(x || y); }},
        {"XOR", [](bool x, bool y) { return x != y; }},
        {"NAND", [](bool x, bool y) { return !(x && y); }},
        {"XNOR", [](bool x, bool y) { return x == y; }},
        {"NOTA", [](bool x, bool) { return !x; }},
        {"NOTB", [](bool, bool y) { return !y; }},
    };
    const auto found = gatesByName.find(operation);
    return found != gatesByName.end() && found->second(a != 0, b != 0) ? 1 : 0;
}

bool LogicLevels::toggle(int wire)
{
    if (wire < 0 || wire >= inputs)
        return false;
    m_levels[wire] = m_levels[wire] ? 0 : 1;
    return true;
}

std::vector<int> LogicLevels::evaluate(const std::array<QString, inputs>& inversions,
                                       const std::array<QString, gates>& operations)
{
    const auto before = m_levels;
    const auto inverted = [&](int input) { return m_levels[input] ^ (inversions[input] == "INV" ? 1 : 0); };

    // Gate 1 takes inputs 1 and 2; each later gate takes the one before as A and the next input as B.
    m_levels[5] = inverted(0);
    m_levels[6] = inverted(1);
    m_levels[7] = gateValue(operations[0], m_levels[5], m_levels[6]);
    m_levels[8] = inverted(2);
    m_levels[9] = gateValue(operations[1], m_levels[7], m_levels[8]);
    m_levels[10] = inverted(3);
    m_levels[11] = gateValue(operations[2], m_levels[9], m_levels[10]);
    m_levels[12] = inverted(4);
    m_levels[13] = gateValue(operations[3], m_levels[11], m_levels[12]);
    m_levels[14] = m_levels[15] = m_levels[13];

    std::vector<int> changed;
    for (int wire = inputs; wire < wires; ++wire) {
        if (m_levels[wire] != before[wire])
            changed.push_back(wire);
    }
    return changed;
}

} // namespace zek::cfgedit
