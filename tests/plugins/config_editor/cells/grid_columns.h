// Where the tests of the grid cells find a binding's column.
#pragma once

#include "plugins/config_editor/cells/grid_section.h"

namespace zek::cfgedit {

/// The grid column of the shown binding of that member, after the two columns that head each row; -1 for none.
inline int columnOf(const cGridSection& section, const QString& member)
{
    int column = 2;
    for (const auto& entry : section.entries()) {
        if (!entry->isShown())
            continue;
        if (entry->member().key() == member)
            return column;
        ++column;
    }
    return -1;
}

} // namespace zek::cfgedit
