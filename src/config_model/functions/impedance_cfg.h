// The impedance of a voltage and a current, with its swing detector.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/functions/base/volts_amps_function.h"

namespace zek::voran {

class CImpedanceCfg : public FunctionOf<CImpedanceCfg, ImpedanceClass, VoltsAmpsFunction> {
public:
    CImpedanceCfg() : FunctionOf(type_mask::impedance) {}
    CImpedanceCfg(cVoranDspCfg* group, CElementName* element);

    static const cVoranSection& section();

    std::optional<cScale> GetpScale() const override;

    float circleRadius = 1;
    int rocInterval = defaultRocInterval;
    float rocMinimum = 1;
    float rocMaximum = 100;
    cfSecondsDelay rocDelay{cfSecondsDelay::halfCycles, 0.036f};
    CActionBlock rocAction;
};

} // namespace zek::voran
