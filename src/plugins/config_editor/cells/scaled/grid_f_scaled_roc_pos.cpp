#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc_pos.h"

#include <cmath>

namespace zek::cfgedit {

float cGridfScaledROCPos::storedValue(float typed) const
{
    return std::fabs(typed);
}

} // namespace zek::cfgedit
