#include "viewer/differential/differential_settings.h"

#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"

#include <numbers>

namespace zek::sarvex {
namespace {

/// From this settings version on, the transformer relay's section has its shorter name.
constexpr int shortSectionVersion = 6;
constexpr double kilovoltAmperesPerMVA = 1000;

/// The keys of an element's own section that the two relays spell differently.
struct KeyNames {
    const char* enabled;
    const char* ioMin;
    const char* highCurrent;
};
constexpr KeyNames transformerRelayKeys{"ENABLED", "IOMIN", "HIGH"};
constexpr KeyNames busRelayKeys{"ENAB", "IO_MIN", "HIGH_SETTING"};

struct Place {
    const char* section;
    const char* key;
    /// Counts when the first is missing.
    const char* otherKey = "";
};
constexpr Place busVoltage{"HDRVSYS", "BUS_VOLTAGE"};

struct Layout {
    const char* device;
    const char* section;
    KeyNames keys;
    Place baseMVA;
    Place baseKV;
};

Layout layoutOf(const brevet::CBrevet& record, RelayElement element)
{
    switch (element) {
    case RelayElement::TransformerRelay87: {
        const bool older = leadingInt(record.getProperty("ID", "SETTINGS_VERS")) < shortSectionVersion;
        return {"87", older ? "DEV87" : "D87", transformerRelayKeys, {"NAMEPLATE", "PHASECAP"}, {"HV", "VOLTAGE"}};
    }
    case RelayElement::Mx2Device87:
        return {"87", "D87", busRelayKeys, {"HDRVSYS", "BASE_MVA"}, busVoltage};
    case RelayElement::Device87B:
        return {"87", "D87B", busRelayKeys, {"HDRVSYS", "BASE_MVA"}, busVoltage};
    case RelayElement::Device87B1:
        return {"87B-1", "D87B_1", busRelayKeys, {"HDRVSYS", "BASE_MVA", "BUS1_MVA"}, busVoltage};
    case RelayElement::Device87B2:
        return {"87B-2", "D87B_2", busRelayKeys, {"HDRVSYS", "BASE_MVA", "BUS2_MVA"}, busVoltage};
    case RelayElement::Device87T:
        break;
    }
    return {"87T", "D87T", busRelayKeys, {"WINDING_CONN", "TRF_MVA"}, {"WINDING_CONN", "TRF_NONBUSSIDE_VOLTAGE"}};
}

/// A record without one still has a settings service, which knows no keys.
bool hasSettingsText(const brevet::CBrevet& record)
{
    return record.settingsService() && record.hasSettingsText();
}

std::optional<double> numberAt(const brevet::CBrevet& record, const Place& place)
{
    QString text = record.getProperty(place.section, place.key);
    if (text.isEmpty() && *place.otherKey)
        text = record.getProperty(place.section, place.otherKey);
    return text.isEmpty() ? std::nullopt : std::optional(leadingDouble(text));
}

} // namespace

double DifferentialSettings::baseCurrent() const
{
    return baseKV == 0 ? 0 : baseMVA * kilovoltAmperesPerMVA / (std::numbers::sqrt3 * baseKV);
}

std::optional<DifferentialSettings> readDifferentialSettings(const brevet::CBrevet& record, RelayElement element)
{
    if (!hasSettingsText(record))
        return std::nullopt;

    const Layout layout = layoutOf(record, element);
    DifferentialSettings settings;
    settings.enabled = leadingInt(record.getProperty(layout.section, layout.keys.enabled)) != 0;
    settings.summary = format("Device %s\t:  %s\n", layout.device, settings.enabled ? "Enabled" : "Disabled");

    const auto read = [&](double& value, const Place& place, const char* line) {
        if (const std::optional<double> number = numberAt(record, place)) {
            value = *number;
            settings.summary += format(line, value);
        }
    };
    read(settings.ioMin, {layout.section, layout.keys.ioMin}, "IOmin\t\t: %5.2f p.u.\n");
    read(settings.irs, {layout.section, "IRS"}, "IRs\t\t: %5.2f p.u.\n");
    read(settings.s1, {layout.section, "S1"}, "S1\t\t: %5.2f %%\n");
    read(settings.s2, {layout.section, "S2"}, "S2\t\t: %5.2f %%\n");
    read(settings.baseMVA, layout.baseMVA, "Base MVA\t: %5.2f MVA\n");
    read(settings.baseKV, layout.baseKV, "Base Voltage\t: %5.2f kV\n");

    settings.highCurrent = numberAt(record, {layout.section, layout.keys.highCurrent}).value_or(settings.highCurrent);
    settings.summary += format("IBase (Primary)\t: %5.2f A\n", settings.baseCurrent());
    settings.summary += format("High Current\t: %5.2f pu\n", settings.highCurrent);
    return settings;
}

} // namespace zek::sarvex
