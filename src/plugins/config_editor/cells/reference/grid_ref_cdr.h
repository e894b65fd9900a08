// An analog input that a continuous-recording channel records.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_pmu.h"

namespace zek::cfgedit {

class cGridrefCDR : public cGridrefPMU {
public:
    using cGridrefPMU::cGridrefPMU;

protected:
    std::vector<Candidate> candidates(voran::CFiler& model) const override;
};

} // namespace zek::cfgedit
