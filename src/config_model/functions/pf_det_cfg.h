// A power-factor detector on a watts/vars function.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class cPFDetCfg : public FunctionOf<cPFDetCfg, PowerFactorClass> {
public:
    cPFDetCfg() : FunctionOf(type_mask::powerFactor) {}
    cPFDetCfg(cVoranDspCfg* group, CElementName* element);

    static const cVoranSection& section();

    bool AreInputsDefined() const override { return input.isValidChannel(); }
    std::optional<cScale> GetpScale() const override;
    QString GetPriUnit() const override;
    std::vector<FunctionReference*> references() override { return {&input}; }

    CrefPhasor input{type_mask::wattsVars};
    float minimumVA = 0;
    Detector inductive{1};
    Detector capacitive{1};
};

} // namespace zek::voran
