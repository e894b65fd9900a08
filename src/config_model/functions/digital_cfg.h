// An external (digital) input.
#pragma once

#include "config_model/fields/seconds_delay.h"
#include "config_model/functions/base/two_state_function.h"

namespace zek::voran {

class CDigitalCfg : public FunctionOf<CDigitalCfg, ExternalInputClass, TwoStateFunction> {
public:
    CDigitalCfg() : FunctionOf(type_mask::externalInput) {}
    CDigitalCfg(cVoranDspCfg* group, CElementName* element, const QString& description);

    static const cVoranSection& section();

    bool AreInputsDefined() const override { return IsValidChannel(); }

    cfSecondsDelay delay{cfSecondsDelay::eighthCycles};
    float extendedDelay = 0;
};

} // namespace zek::voran
