// The positive, negative and zero sequence components of a three-phase set.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/fields/unit_text.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class CSequenceCfg : public FunctionOf<CSequenceCfg, SequenceClass> {
public:
    static constexpr int phaseCount = 3;

    CSequenceCfg() = default;
    CSequenceCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags);

    static const cVoranSection& section();

    void SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags) override;
    bool AreInputsDefined() const override;
    /// That of phase A, as is the unit.
    std::optional<cScale> GetpScale() const override;
    QString GetPriUnit() const override;
    double GetMaxMeasuredLevel(bool primary) const override;
    std::vector<FunctionReference*> references() override;
    void completeLoading() override { InitializeInputMasks(); }

    /// Admits the inputs that suit the present type.
    void InitializeInputMasks();
    /// 0 to 2 for phases A to C.
    CPhasor* GetInputPhasor(int index) const;

    std::array<CrefPhasor, phaseCount> phases;
    cstrUnit unit;
    int rocInterval = defaultRocInterval;
    LevelDetectors positive;
    Detector negativeHigh;
    Detector zeroHigh;
};

} // namespace zek::voran
