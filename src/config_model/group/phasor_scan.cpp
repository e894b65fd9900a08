#include "config_model/group/phasor_scan.h"

#include "config_model/group/voran_dsp_cfg.h"

namespace zek::voran {

cPhasorScan::cPhasorScan(const cVoranDspCfg& group, E_PHSCAN_MODE mode, TypeFlags mask, const CElementName* element)
{
    if (mode == E_PHSCAN_MODE::OneElement && element) {
        gather(*element, mask);
    } else if (mode == E_PHSCAN_MODE::AllElements) {
        if (mask & type_mask::frequency)
            m_functions = group.placedFunctions(FrequencyClass);
        for (const auto& each : group.elements())
            gather(*each, mask & ~type_mask::frequency);
    }
}

cPhasorScan::cPhasorScan(const cVoranDspCfg& group, TypeFlags mask)
    : cPhasorScan(group, E_PHSCAN_MODE::AllElements, mask)
{
}

CPhasor* cPhasorScan::GetFirst()
{
    m_next = 0;
    return GetNext();
}

CPhasor* cPhasorScan::GetNext()
{
    return m_next < m_functions.size() ? m_functions[m_next++] : nullptr;
}

void cPhasorScan::RemoveLast()
{
    CPhasor* last = m_next > 0 ? m_functions[m_next - 1] : nullptr;
    if (last && last->element())
        last->element()->Remove(*last);
}

void cPhasorScan::gather(const CElementName& element, TypeFlags mask)
{
    for (const sTypesEntry& type : typesTable) {
        for (CPhasor* function : element.functionsOfKind(type.kind())) {
            if (function->hasType(type.flags & mask))
                m_functions.push_back(function);
        }
    }
}

} // namespace zek::voran
