// An analog input: a measured voltage, current or DC signal.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/fields/module_type.h"
#include "config_model/functions/base/phasor.h"

namespace zek::voran {

class CAnalogCfg : public FunctionOf<CAnalogCfg, AnalogInputClass> {
public:
    static constexpr float defaultSagThreshold = 50;
    static constexpr float defaultSwellThreshold = 110;

    CAnalogCfg() = default;
    CAnalogCfg(cVoranDspCfg* group, CElementName* element, TypeFlags flags);

    static const cVoranSection& section();

    /// Also fits the type's default module, with a scale of one to one.
    void SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags) override;
    bool AreInputsDefined() const override { return IsValidChannel(); }
    /// Nothing while the scale is invalid.
    std::optional<cScale> GetpScale() const override;
    QString GetPriUnit() const override { return scale.priUnit; }
    double GetMaxMeasuredLevel(bool primary) const override;
    using CPhasor::GetTypeMask;
    TypeFlags GetTypeMask(int version) const override;
    void completeLoading() override;

    cModuleType moduleType;
    cScale scale;
    QString oldScaleText;
    float angleOffset = 0;      ///< Degrees.
    float phaseErrorAsRead = 0; ///< Degrees; written back only for a foreign module.
    float nominalValue = 69;
    int rocInterval = defaultRocInterval;
    int harmonicNumber = 3;

    LevelDetectors levels;
    Detector singleHarmonic{1};
    Detector totalHarmonicDistortion{1};
    float sagThreshold = defaultSagThreshold; ///< Percent of the nominal value, like the swell threshold.
    CActionBlock sagAction;
    float swellThreshold = defaultSwellThreshold;
    CActionBlock swellAction;

private:
    void fitACModule(int row, double primaryPerSecondary, const QString& primaryUnit);
    void fitDCModule();
};

} // namespace zek::voran
