// A named piece of the power system (a line, a bus) under which functions are grouped.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

#include <QString>

namespace zek::voran {

class CElementName;
class CPhasor;
class cVoranDspCfg;

/// Stands for the functions of one class in one element.
struct ClistPhasor {
    CElementName* element;
    eVoranCfgClass functionClass;
};

class CElementName : public CFiler {
public:
    CElementName() = default;
    /// A name that `group` already has is replaced by a free one, such as "Element 2".
    CElementName(const QString& name, cVoranDspCfg& group);
    CElementName(const CElementName&) = delete;
    CElementName& operator=(const CElementName&) = delete;
    ~CElementName() override;

    static const CFilerSection& section();
    int GetClass() const override { return ElementClass; }
    cVoranDspCfg* GetParent() const;

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    /// The number in the section's header.
    void setNumber(int number) { m_number = number; }

    /// Lists the function last among those of its kind, and in no other element.
    void Add(CPhasor& function);
    void Remove(CPhasor& function);
    const std::vector<CPhasor*>& functionsOfKind(FunctionKind kind) const { return m_functions[kind]; }
    ClistPhasor GetListBaseAddress(eVoranCfgClass functionClass) { return {this, functionClass}; }

private:
    QString m_name;
    int m_number = 0;
    std::array<std::vector<CPhasor*>, functionKindCount> m_functions;
};

} // namespace zek::voran
