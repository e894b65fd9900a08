// The base of the functions that are computed from one voltage and one current.
#pragma once

#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class VoltsAmpsFunction : public CPhasor {
public:
    bool AreInputsDefined() const override { return voltage.hasInputsDefined() && current.hasInputsDefined(); }
    std::vector<FunctionReference*> references() override { return {&voltage, &current}; }

    CPhasor* GetVoltsInputPhasor() const { return voltage.function; }
    CPhasor* GetAmpsInputPhasor() const { return current.function; }

    CrefPhasor voltage{type_mask::voltageSource | type_mask::voltageSequence};
    CrefPhasor current{type_mask::currentSource | type_mask::currentSequence};

protected:
    explicit VoltsAmpsFunction(TypeFlags fixedType) : CPhasor(fixedType) {}
};

} // namespace zek::voran
