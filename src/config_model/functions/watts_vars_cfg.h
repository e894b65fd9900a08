// The real and reactive power of a voltage and a current.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/functions/base/volts_amps_function.h"

namespace zek::voran {

class CWattsVarsCfg : public FunctionOf<CWattsVarsCfg, WattsVarsClass, VoltsAmpsFunction> {
public:
    CWattsVarsCfg() : FunctionOf(type_mask::wattsVars) {}
    CWattsVarsCfg(cVoranDspCfg* group, CElementName* element);

    static const cVoranSection& section();

    std::optional<cScale> GetpScale() const override;
    double GetMaxMeasuredLevel(bool primary) const override;
    double GetMinMeasuredLevel(bool primary) const override { return -GetMaxMeasuredLevel(primary); }
    void completeLoading() override;

    int oldRocInterval = 0; ///< The one interval of older files.
    int watts1RocInterval = defaultRocInterval;
    int watts2RocInterval = defaultRocInterval;
    int varsRocInterval = defaultRocInterval;
    LevelDetectors watts1;
    LevelDetectors watts2;
    LevelDetectors vars;
};

} // namespace zek::voran
