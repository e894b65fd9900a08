#include "plugins/trend_manager/trend_settings.h"

#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"

namespace zek::drifter {

namespace {

namespace names = keelson::registry_names;

RegistryKey settingsKey()
{
    return RegistryKey::user(names::settingsKey);
}

} // namespace

std::optional<TrendSettings> loadTrendSettings()
{
    const RegistryKey key = settingsKey();
    const auto events = key.number(names::fetchTMEvents);
    const auto today = key.number(names::trendToday);
    if (!events || !today)
        return std::nullopt;
    return TrendSettings{*events != 0, *today != 0};
}

TrendSettings trendSettingsOrDefaults()
{
    return loadTrendSettings().value_or(TrendSettings{});
}

bool saveTrendSettings(const TrendSettings& settings)
{
    const RegistryKey key = settingsKey();
    if (!key.exists())
        return false;
    const bool events = key.setNumber(names::fetchTMEvents, settings.fetchEvents ? 1 : 0);
    const bool today = key.setNumber(names::trendToday, settings.todaysTrends ? 1 : 0);
    return events && today;
}

bool canAnalyzeTrends()
{
    return settingsKey().number(names::canAnalyzeRecs).value_or(0) != 0;
}

} // namespace zek::drifter
