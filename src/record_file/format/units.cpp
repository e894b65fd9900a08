#include "record_file/format/units.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace zek::orsel {
namespace {

struct UnitRow {
    const char* text;
    const char* base = text;
    double factor = 1;
};

/// By quantity code.
constexpr UnitRow units[] = {
    {""},
    {"V"},
    {"A"},
    {"mA", "A", 1e-3},
    {"mV", "V", 1e-3},
    {"kV", "V", 1e3},
    {"MW", "W", 1e6},
    {"MVAR", "VAR", 1e6},
    {"Hz"},
    {"Ohm"},
    {"Degree"},
    {"pu"},
    {"%"},
    {"W"},
    {"VAR"},
    {"VA"},
    {"kVAR", "VAR", 1e3},
    {"kW", "W", 1e3},
    {"kVA", "VA", 1e3},
    {"MVA", "VA", 1e6},
    {"kA", "A", 1e3},
    {"MV", "V", 1e6},
    {"ºC"},
    {"ºF"},
    {"º"},
    {"kWh", "Wh", 1e3},
    {"MWh", "Wh", 1e6},
};
constexpr std::size_t lastElectricalQuantity = 21;

/// Has no quantity code.
constexpr UnitRow megaamperes{"MA", "A", 1e6};

const UnitRow& rowOf(int quantity)
{
    return units[quantity > 0 && quantity < std::ssize(units) ? quantity : 0];
}

/// The row written so, or else the one row that differs from it in letter case alone ("KV", "hz"); none where case
/// is all that tells two rows apart, as in "mv" for milli- or megavolts.
const UnitRow* findRow(std::span<const UnitRow> rows, const QString& unit)
{
    const auto row = std::ranges::find_if(rows, [&](const UnitRow& candidate) { return unit == candidate.text; });
    if (row != rows.end())
        return &*row;
    const UnitRow* found = nullptr;
    for (const UnitRow& candidate : rows) {
        if (!unit.isEmpty() && unit.compare(QString::fromUtf8(candidate.text), Qt::CaseInsensitive) == 0) {
            if (found)
                return nullptr;
            found = &candidate;
        }
    }
    return found;
}

} // namespace

QString unitText(int quantity)
{
    return rowOf(quantity).text;
}

int quantityOf(const QString& unit)
{
    const UnitRow* row = findRow(std::span(units).first(lastElectricalQuantity + 1), unit);
    return row ? int(row - units) : 0;
}

BaseUnit GetAlternateUnit(const QString& unit)
{
    const UnitRow* row = unit == megaamperes.text ? &megaamperes : findRow(units, unit);
    // "ma" may be milli- or megaamperes: case alone tells them apart.
    if (row && row->text == std::string_view("mA") && unit != "mA")
        row = nullptr;
    return row ? BaseUnit{row->base, row->factor} : BaseUnit{unit};
}

} // namespace zek::orsel
