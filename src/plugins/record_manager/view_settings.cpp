#include "plugins/record_manager/view_settings.h"

#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"

#include <algorithm>

namespace zek::stackroom {

namespace {

namespace names = keelson::registry_names;

RegistryKey settingsKey()
{
    return RegistryKey::user(names::settingsKey);
}

} // namespace

ViewSettings LoadViewSettings()
{
    const auto filter = settingsKey().number(names::recordFilter);
    const auto summaries = settingsKey().number(names::fetchSummaries);
    const auto events = settingsKey().number(names::fetchEvents);
    if (!filter || !summaries || !events)
        return {};
    return {*filter < recordFilters.size() ? int(*filter) : 0, *summaries != 0, *events != 0};
}

bool SaveViewSettings(const ViewSettings& settings)
{
    return settingsKey().setNumber(names::fetchEvents, settings.fetchEvents) &&
           settingsKey().setNumber(names::fetchSummaries, settings.fetchSummaries) &&
           settingsKey().setNumber(names::recordFilter, settings.filterIndex);
}

bool canAnalyzeRecords()
{
    return settingsKey().number(names::canAnalyzeRecs).value_or(0) != 0;
}

std::chrono::seconds autopollPeriod()
{
    constexpr char name[] = "AutopollSeconds";
    constexpr std::uint32_t usual = 60;
    constexpr std::uint32_t shortest = 10;
    constexpr std::uint32_t longestForTimer = std::numeric_limits<int>::max() / 1000;

    const auto stored = settingsKey().number(name);
    if (!stored)
        settingsKey().setNumber(name, usual);
    return std::chrono::seconds(std::clamp(stored.value_or(usual), shortest, longestForTimer));
}

} // namespace zek::stackroom
