// The current input of an impedance, watts/vars or fault-locator function.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"

namespace zek::cfgedit {

class cGridrefIPhasor : public cGridrefPhasor {
public:
    using cGridrefPhasor::cGridrefPhasor;

protected:
    voran::TypeFlags maskFor(voran::CFiler& model, const voran::CrefPhasor& reference, bool forList) const override;
};

} // namespace zek::cfgedit
