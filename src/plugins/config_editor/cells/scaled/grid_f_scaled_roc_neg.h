// A falling rate of change, stored as minus its absolute value.
#pragma once

#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc.h"

namespace zek::cfgedit {

class cGridfScaledROCNeg : public cGridfScaledROC {
public:
    using cGridfScaledROC::cGridfScaledROC;

protected:
    float storedValue(float typed) const override;
};

} // namespace zek::cfgedit
