// A summation of up to three weighted and rotated inputs.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/fields/unit_text.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class CSummationCfg : public FunctionOf<CSummationCfg, SummationClass> {
public:
    static constexpr int inputCount = 3;

    struct Input {
        CrefPhasor source;
        float scale = 1;
        float angleOffset = 0; ///< Degrees.
    };

    CSummationCfg() = default;
    CSummationCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags);

    static const cVoranSection& section();

    void SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags) override;
    bool AreInputsDefined() const override;
    /// That of the first input, as is the unit.
    std::optional<cScale> GetpScale() const override;
    QString GetPriUnit() const override;
    double GetMaxMeasuredLevel(bool primary) const override;
    std::vector<FunctionReference*> references() override;
    void completeLoading() override { InitializeInputMasks(); }

    /// Admits the inputs that suit the present type.
    void InitializeInputMasks();
    CPhasor* GetInputPhasor(int index) const;
    /// Takes the primary and secondary factor from the first input.
    void updateFactors();

    std::array<Input, inputCount> inputs;
    cstrUnit unit;
    float primaryFactor = 1;
    float secondaryFactor = 1;
    int rocInterval = defaultRocInterval;
    LevelDetectors levels;
};

} // namespace zek::voran
