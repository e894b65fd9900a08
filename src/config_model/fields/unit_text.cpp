#include "config_model/fields/unit_text.h"

#include "config_model/functions/base/phasor.h"

namespace zek::voran {

bool cstrUnit::ConvertIn(CFiler&, const QString& value, int)
{
    text = value;
    return true;
}

std::optional<QString> cstrUnit::ConvertOut(const CFiler& owner, int, int) const
{
    const auto* function = dynamic_cast<const CPhasor*>(&owner);
    return function ? function->GetPriUnit() : QString();
}

} // namespace zek::voran
