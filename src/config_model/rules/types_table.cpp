#include "config_model/rules/types_table.h"

#include <QLatin1String>

#include <algorithm>

namespace zek::voran {

using namespace type_mask;

constexpr std::array<sTypesEntry, sTypesEntry::count> typesTable{{
    {"Va", "Va", 0x00000010 | VoltageKind, voltage},
    {"Vb", "Vb", 0x00000020 | VoltageKind, voltage},
    {"Vc", "Vc", 0x00000040 | VoltageKind, voltage},
    {"Vac", "Vac", 0x00000080 | VoltageKind, voltage},
    {"Ia", "Ia", 0x00000100 | CurrentKind, current},
    {"Ib", "Ib", 0x00000200 | CurrentKind, current},
    {"Ic", "Ic", 0x00000400 | CurrentKind, current},
    {"In", "In", 0x00000800 | CurrentKind, current},
    {"Iac", "Iac", 0x08000000 | CurrentKind, current},
    {"DC", "DC", dc | DCKind, dc},
    {"EI", "EI", externalInput | ExternalInputKind, externalInput},
    {"VaSum", "Vasum", 0x00001000 | VoltageKind, voltageSum},
    {"VbSum", "Vbsum", 0x00002000 | VoltageKind, voltageSum},
    {"VcSum", "Vcsum", 0x00004000 | VoltageKind, voltageSum},
    {"VSum", "Vsum", 0x00008000 | VoltageKind, voltageSum},
    {"IaSum", "Iasum", 0x00010000 | CurrentKind, currentSum},
    {"IbSum", "Ibsum", 0x00020000 | CurrentKind, currentSum},
    {"IcSum", "Icsum", 0x00040000 | CurrentKind, currentSum},
    {"InSum", "Insum", neutralSum | CurrentKind, currentSum},
    {"ISum", "Isum", 0x00080000 | CurrentKind, currentSum},
    {"Vseq", "V", voltageSequence | VoltageSequenceKind, voltageSequence},
    {"Iseq", "I", currentSequence | CurrentSequenceKind, currentSequence},
    {"Z1", "Z", impedance | ImpedanceKind, impedance},
    {"W/V", "W/V", wattsVars | WattsVarsKind, wattsVars},
    {"Freq", "Freq", frequency, frequency},
    {"Logic", "Logic", logic | LogicKind, logic},
    {"FLoc", "FLoc", faultLocator | FaultLocatorKind, faultLocator},
    {"PF", "PF", powerFactor | PowerFactorKind, powerFactor},
}};

const sTypesEntry* sTypesEntry::LookupType(TypeFlags flags)
{
    const auto found = std::ranges::find(typesTable, flags & all, [](const auto& type) { return type.flags & all; });
    return found == typesTable.end() ? nullptr : &*found;
}

const sTypesEntry* sTypesEntry::LookupType(QStringView name)
{
    const auto found = std::ranges::find_if(typesTable, [name](const sTypesEntry& type) {
        return name.compare(QLatin1String(type.name), Qt::CaseInsensitive) == 0;
    });
    return found == typesTable.end() ? nullptr : &*found;
}

} // namespace zek::voran
