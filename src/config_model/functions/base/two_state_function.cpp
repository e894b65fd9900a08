#include "config_model/functions/base/two_state_function.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

TypeFlags TwoStateFunction::GetFunctionPhaseFlags() const
{
    return sTypesEntry::LookupType(GetTypeMask())->flags;
}

void TwoStateFunction::declareMeterAndState(cVoranSection& section, TypeFlags typeMask)
{
    section.LoadMeterDefinition("", typeMask)
        .LoadStateDefinition("", typeMask, MemberPath(&TwoStateFunction::activeAction),
                             MemberPath(&TwoStateFunction::inactiveAction));
}

} // namespace zek::voran
