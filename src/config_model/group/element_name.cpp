#include "config_model/group/element_name.h"

#include "config_model/filer/filer_section.h"
#include "config_model/group/voran_dsp_cfg.h"

namespace zek::voran {

namespace {

QString freeName(const QString& wanted, const cVoranDspCfg& group)
{
    constexpr int lastNumberWithBlank = 99;
    constexpr int lastNumber = 999;

    if (!group.VerifyElementNamed(wanted))
        return wanted;
    for (int number = 2; number <= lastNumber; ++number) {
        const QString name = QString(number <= lastNumberWithBlank ? "Element %1" : "Element%1").arg(number);
        if (!group.VerifyElementNamed(name))
            return name;
    }
    return {};
}

} // namespace

CElementName::CElementName(const QString& name, cVoranDspCfg& group) : CFiler(&group), m_name(freeName(name, group)) {}

CElementName::~CElementName()
{
    for (const std::vector<CPhasor*>& functions : m_functions) {
        for (CPhasor* function : functions)
            function->m_listedIn = nullptr;
    }
}

const CFilerSection& CElementName::section()
{
    static const CFilerSection schema = CFilerSection("ELEMENT", ElementClass)
                                            .LoadCfgType(&CElementName::m_number, headerIndex)
                                            .LoadCfgType(&CElementName::m_name, "NAME");
    return schema;
}

cVoranDspCfg* CElementName::GetParent() const
{
    return static_cast<cVoranDspCfg*>(owner());
}

void CElementName::Add(CPhasor& function)
{
    if (function.m_listedIn)
        function.m_listedIn->Remove(function);
    m_functions[function.type() ? function.type()->kind() : VoltageKind].push_back(&function);
    function.m_listedIn = this;
}

void CElementName::Remove(CPhasor& function)
{
    if (function.m_listedIn != this)
        return;
    for (std::vector<CPhasor*>& functions : m_functions)
        std::erase(functions, &function);
    function.m_listedIn = nullptr;
}

} // namespace zek::voran
