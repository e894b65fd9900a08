// The frequency of an analog input. It belongs to its channel group and to no element.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class CFrequencyCfg : public FunctionOf<CFrequencyCfg, FrequencyClass> {
public:
    explicit CFrequencyCfg(cVoranDspCfg* group = nullptr);

    static const cVoranSection& section();

    bool AreInputsDefined() const override { return input.hasInputsDefined(); }
    std::vector<FunctionReference*> references() override { return {&input}; }

    CrefPhasor input{type_mask::acAnalog};
    int rocInterval = defaultRocInterval;
    LevelDetectors levels{0.036f};
};

} // namespace zek::voran
