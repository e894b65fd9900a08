#include "config_model/rules/user_settings.h"

#include "config_model/rules/settings_version.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"

#include <algorithm>

namespace zek::voran {

namespace {

constexpr char versionLimitName[] = "SettingVersionLimit";
constexpr char dcUnitsName[] = "DCUnits";

RegistryKey settingsKey()
{
    return RegistryKey::user(keelson::registry_names::settingsKey);
}

int storedNumber(const char* name)
{
    return static_cast<int>(settingsKey().number(name).value_or(0));
}

} // namespace

int SettingVersionLimit()
{
    static const int limit = std::max(storedNumber(versionLimitName), settings_version::withCDR);
    return limit;
}

int defaultSystemFrequency()
{
    return storedNumber(keelson::registry_names::defaultSysFreq) == 50 ? 50 : 60;
}

int repairedSystemFrequency(int hertz)
{
    return hertz == 50 || hertz == 60 ? hertz : defaultSystemFrequency();
}

QStringList storedDCUnits()
{
    return settingsKey().textList(dcUnitsName).value_or(QStringList());
}

bool storeDCUnits(const QStringList& units)
{
    return settingsKey().setTextList(dcUnitsName, units);
}

bool activeDeviceHasPmuModule()
{
    const std::optional<QString> name = keelson::cIEDDef::GetActiveIED();
    keelson::cIEDDef device;
    return name && device.ReadFromRegistry(*name) && device.hasPmuModule;
}

} // namespace zek::voran
