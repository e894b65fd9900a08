// The base of the functions that are simply active or inactive.
#pragma once

#include "config_model/fields/action_block.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class TwoStateFunction : public CPhasor {
public:
    TypeFlags GetFunctionPhaseFlags() const override;

    QString activeText = "Active";
    QString inactiveText = "Inactive";
    CActionBlock activeAction;
    CActionBlock inactiveAction;

protected:
    explicit TwoStateFunction(TypeFlags fixedType) : CPhasor(fixedType) {}

    static void declareMeterAndState(cVoranSection& section, TypeFlags typeMask);
};

} // namespace zek::voran
