#include "config_model/fields/element_reference.h"

#include "config_model/group/voran_dsp_cfg.h"

namespace zek::voran {

bool CrefElementName::ConvertIn(CFiler& owner, const QString& text, int)
{
    auto* group = dynamic_cast<cVoranDspCfg*>(owner.owner());
    if (!group)
        return true;
    element = group->VerifyElementNamed(text);
    if (!element)
        element = &group->Add(std::make_unique<CElementName>(text, *group));
    return true;
}

std::optional<QString> CrefElementName::ConvertOut(const CFiler&, int, int) const
{
    return element ? element->GetName() : QString();
}

} // namespace zek::voran
