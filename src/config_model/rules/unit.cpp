#include "config_model/rules/unit.h"

namespace zek::voran {

std::span<const cUnit> cUnit::builtIn()
{
    using type_mask::dc;
    constexpr TypeFlags amperes = type_mask::current | dc;
    constexpr TypeFlags volts = type_mask::voltage | dc;

    static constexpr cUnit units[] = {
        {u"A", amperes}, {u"mA", amperes}, {u"kV", volts},   {u"V", volts}, {u"kA", amperes},
        {u"W", dc},      {u"kW", dc},      {u"MW", dc},      {u"VAR", dc},  {u"kVAR", dc},
        {u"MVAR", dc},   {u"VA", dc},      {u"kVA", dc},     {u"MVA", dc},  {u"Hz", dc},
        {u"ohms", dc},   {u"\u00BAC", dc}, {u"\u00BAF", dc}, {u"pu", dc},   {u"%", dc},
        {u"MV", volts},  {u"mV", dc},      {u"kWh", dc},     {u"MWh", dc},  {u"degrees", dc},
    };
    return units;
}

} // namespace zek::voran
