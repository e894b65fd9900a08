// A falling rate of change, stored as minus its absolute value.
#pragma once

#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc.h"

namespace zek::cfgedit {

class cGridfScaledROCNeg : public cGridfScaledROC {
public:
    cGridfScaledROCNeg(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                       unsigned flags)
        : cGridfScaledROC(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags)
    {
    }

protected:
    float storedValue(float typed) const override;
};

} // namespace zek::cfgedit
