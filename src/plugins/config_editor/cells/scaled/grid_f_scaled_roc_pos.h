// A rising rate of change, stored as its absolute value.
#pragma once

#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc.h"

namespace zek::cfgedit {

class cGridfScaledROCPos : public cGridfScaledROC {
public:
    using cGridfScaledROC::cGridfScaledROC;

protected:
    float storedValue(float typed) const override;
};

} // namespace zek::cfgedit
