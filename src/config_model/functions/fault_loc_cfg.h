// A fault locator: the line data and the six inputs from which the distance to a fault is computed.
#pragma once

#include "config_model/functions/base/phasor.h"

namespace zek::voran {

/// One input of a locator. Its own key, which is only written, is the ratio of the input's scale.
class cFLInput : public CFilerElement {
public:
    explicit cFLInput(TypeFlags typesMask) : source(typesMask) {}

    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    CrefPhasor source;
};

class cFaultLocCfg : public FunctionOf<cFaultLocCfg, FaultLocatorClass> {
public:
    /// Phases A, B and C.
    using Inputs = std::array<cFLInput, 3>;

    cFaultLocCfg() : FunctionOf(type_mask::faultLocator) {}

    static const cVoranSection& section();

    bool AreInputsDefined() const override;
    std::optional<cScale> GetpScale() const override;
    QString GetPriUnit() const override { return lengthUnit; }
    std::vector<FunctionReference*> references() override;

    CPhasor* GetAmpsInputPhasor() const { return currents.front().source.function; }
    bool hasSummedCurrent() const;

    Inputs voltages = inputsOf(type_mask::voltage);
    Inputs currents = inputsOf(type_mask::currentSource);
    crefState trigger;
    int triggerInverted = 0; ///< Any value but 0 inverts.

    // Positive and zero sequence resistance and reactance of the line.
    float r1 = 0;
    float x1 = 0;
    float r0 = 0;
    float x0 = 0;
    float length = 0;
    QString lengthUnit;
    QString oldTypeText;

private:
    static Inputs inputsOf(TypeFlags mask) { return {cFLInput(mask), cFLInput(mask), cFLInput(mask)}; }
};

} // namespace zek::voran
