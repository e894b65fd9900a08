// Walks the functions of a channel group: frequency first, then by element, type and age.
#pragma once

#include "config_model/rules/types_table.h"

#include <vector>

namespace zek::voran {

class CElementName;
class CPhasor;
class cVoranDspCfg;

enum class E_PHSCAN_MODE { AllElements = 0, OneElement = 2 };

/// Serves a range-for as well. The functions are gathered at the start, so the present one may be removed.
class cPhasorScan {
public:
    cPhasorScan(const cVoranDspCfg& group, E_PHSCAN_MODE mode, TypeFlags mask, const CElementName* element = nullptr);
    explicit cPhasorScan(const cVoranDspCfg& group, TypeFlags mask = type_mask::all);

    // Null at the end.
    CPhasor* GetFirst();
    CPhasor* GetNext();
    /// Takes the function returned last out of its element's list.
    void RemoveLast();

    auto begin() const { return m_functions.begin(); }
    auto end() const { return m_functions.end(); }

private:
    void gather(const CElementName& element, TypeFlags mask);

    std::vector<CPhasor*> m_functions;
    std::size_t m_next = 0;
};

} // namespace zek::voran
