#include "plugins/config_editor/cells/reference/grid_ref_i_phasor.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr TypeFlags phaseQuantities = 0x180FFFF0;
constexpr TypeFlags acInputs = 0x08000FF0;
constexpr int summedFaultCurrentsFrom = 6;
} // namespace

TypeFlags cGridrefIPhasor::maskFor(CFiler& model, const CrefPhasor& reference, bool forList) const
{
    const TypeFlags own = reference.GetTypesMask();
    if (!forList)
        return own;
    if (const auto* volts = dynamic_cast<const VoltsAmpsFunction*>(&model)) {
        const CPhasor* voltage = volts->GetVoltsInputPhasor();
        const bool sequence = voltage && voltage->functionClass() == SequenceClass;
        return own & (sequence ? type_mask::sequence : phaseQuantities);
    }
    if (dynamic_cast<const cFaultLocCfg*>(&model))
        return own & (settingsVersionOf(model) >= summedFaultCurrentsFrom ? phaseQuantities : acInputs);
    return own;
}

} // namespace zek::cfgedit
