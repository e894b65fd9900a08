#include "record_file/derived/recorder_units.h"

#include "record_file/format/units.h"

#include <algorithm>

namespace zek::orsel {
namespace {

using enum Unit;

BaseUnit baseOf(Unit unit)
{
    return GetAlternateUnit(unitText(int(unit)));
}

/// The unit of the channel's primary values.
Unit shownUnit(const sRcdAnlgChanInfo& header)
{
    if (header.domain == UnitDomain::PerUnit)
        return PerUnit;
    return header.domain == UnitDomain::AlternateUnit ? header.alternateUnit : header.unit;
}

/// Watts are the product of their inputs in the inputs' own units, whatever the unit that this names.
struct PowerRow {
    Unit voltage;
    Unit current;
    Unit watts;
};

constexpr PowerRow powerUnits[] = {
    {Volts, Amperes, Watts},         {Volts, Milliamperes, Watts},         {Volts, Kiloamperes, Kilowatts},
    {Kilovolts, Amperes, Kilowatts}, {Kilovolts, Milliamperes, Kilowatts}, {Kilovolts, Kiloamperes, Megawatts},
    {Megavolts, Amperes, Megawatts}, {Megavolts, Milliamperes, Kilowatts}, {Megavolts, Kiloamperes, Megawatts},
};

/// The factors by which the magnitudes of impedances are stored, by the unit codes of voltage and current. Readers of
/// these records expect them; they are not the ratios of the units. Any other pair stores the plain quotient.
struct ImpedanceRow {
    Unit voltage;
    Unit current;
    double factor;
};

constexpr ImpedanceRow impedanceFactors[] = {
    {Volts, Amperes, 1.0},
    {Volts, Milliamperes, 10000.0},
    {Volts, Kiloamperes, 0.01},
    {Millivolts, Amperes, 10000.0},
    {Millivolts, Milliamperes, 100000000.0},
    {Millivolts, Kiloamperes, 10000.0},
    {Kilovolts, Amperes, 0.01},
    {Kilovolts, Milliamperes, 100.0},
    {Kilovolts, Kiloamperes, 0.0001},
    {Megavolts, Amperes, 0.0001},
    {Megavolts, Milliamperes, 1.0},
    {Megavolts, Kiloamperes, 1.0000000000000002e-06},
};

QString powerSuffix(const QString& quantity, std::optional<Phase> phase)
{
    if (!phase)
        return ":3Ø:" + quantity;
    if (phase == Phase::A)
        return ":AØ:" + quantity + ' ';
    return phase == Phase::B ? ":BØ:" + quantity : phase == Phase::C ? ":CØ:" + quantity : QString();
}

} // namespace

DerivedUnits unitsLike(const sRcdAnlgChanInfo& input)
{
    if (input.domain == UnitDomain::PerUnit)
        return {PerUnit, PerUnit};
    if (input.domain != UnitDomain::Unit && input.domain != UnitDomain::AlternateUnit)
        return {input.unit, input.alternateUnit};

    const Unit shown = shownUnit(input);
    const Unit other = input.domain == UnitDomain::Unit ? input.alternateUnit : input.unit;
    const QString base = baseOf(shown).text;
    return {shown, base == "V" ? Volts : base == "A" ? Amperes : other};
}

DerivedUnits wattsUnits(const sRcdAnlgChanInfo& voltage, const sRcdAnlgChanInfo& current)
{
    if (current.domain == UnitDomain::Unit || current.domain == UnitDomain::AlternateUnit) {
        const auto field =
            current.domain == UnitDomain::Unit ? &sRcdAnlgChanInfo::unit : &sRcdAnlgChanInfo::alternateUnit;
        for (const PowerRow& row : powerUnits) {
            if (row.voltage == voltage.*field && row.current == current.*field)
                return {row.watts, Watts};
        }
    }
    const bool isPerUnit = voltage.unit == PerUnit || current.unit == PerUnit || current.domain == UnitDomain::PerUnit;
    return isPerUnit ? DerivedUnits{PerUnit, PerUnit} : DerivedUnits{Watts, Watts};
}

DerivedUnits varsUnits(const DerivedUnits& watts)
{
    if (watts.unit == PerUnit)
        return watts;
    return {watts.unit == Megawatts ? Megavars : watts.unit == Kilowatts ? Kilovars : Vars, Vars};
}

DerivedUnits impedanceUnits(const sRcdAnlgChanInfo& voltage, const sRcdAnlgChanInfo& current)
{
    if (voltage.unit == PerUnit || current.unit == PerUnit)
        return {PerUnit, PerUnit};
    const auto row = std::ranges::find_if(impedanceFactors, [&](const ImpedanceRow& row) {
        return row.voltage == voltage.unit && row.current == current.unit;
    });
    return {Ohms, Ohms, row == std::end(impedanceFactors) ? 1.0 : row->factor};
}

QString ChannelNameSuffix(Unit unit, std::optional<Phase> phase)
{
    const QString base = baseOf(unit).text;
    if (base == "W" || base == "VAR")
        return powerSuffix(base == "W" ? "Watts" : "Vars", phase);
    return base == "V" ? "V" : base == "A" ? "I" : unit == Ohms ? ":Z" : unit == PerUnit ? "pu" : "";
}

} // namespace zek::orsel
