// The commands that switch a graph's display flags, answered alike by graphs and their frames.
#pragma once

#include "toolkit/graph/graph_constants.h"

#include <algorithm>
#include <iterator>

namespace zek {

/// A display flag, the command that switches it and the letter of its key in a graph frame.
struct DisplayFlagSwitch {
    int flag;
    int command;
    char letter;
};

inline constexpr DisplayFlagSwitch displayFlagSwitches[] = {
    {YGraphFlag::Grid, YGraphCommand::ToggleGrid, 'G'},
    {YGraphFlag::Ticks, YGraphCommand::ToggleTicks, 'I'},
    {YGraphFlag::Glyphs, YGraphCommand::ToggleGlyphs, 'K'},
    {YGraphFlag::XIntercept, YGraphCommand::ToggleXIntercept, 'Q'},
    {YGraphFlag::YIntercept, YGraphCommand::ToggleYIntercept, 'W'},
};

/// Switches the flag that `command` stands for on anything with `toggleFlag` and `layoutAll`; false for any other
/// command.
template <typename Owner>
bool switchDisplayFlag(Owner& owner, int command)
{
    const auto* found = std::ranges::find(displayFlagSwitches, command, &DisplayFlagSwitch::command);
    if (found == std::end(displayFlagSwitches))
        return false;
    owner.toggleFlag(found->flag);
    // The legend entries take their glyphs over in the layout.
    if (found->flag == YGraphFlag::Glyphs)
        owner.layoutAll();
    return true;
}

} // namespace zek
