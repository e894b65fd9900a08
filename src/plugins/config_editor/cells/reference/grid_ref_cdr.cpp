#include "plugins/config_editor/cells/reference/grid_ref_cdr.h"

#include "config_model/functions/base/phasor.h"

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

std::vector<cGridrefPMU::Candidate> cGridrefCDR::candidates(CFiler& model) const
{
    std::vector<Candidate> found = cGridrefPMU::candidates(model);
    std::erase_if(found,
                  [](const Candidate& candidate) { return candidate.function->functionClass() != AnalogInputClass; });
    return found;
}

} // namespace zek::cfgedit
