#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc_neg.h"

#include <cmath>

namespace zek::cfgedit {

float cGridfScaledROCNeg::storedValue(float typed) const
{
    return -std::fabs(typed);
}

} // namespace zek::cfgedit
