// The trend manager's two switches and whether it offers the analysis of files, as the console's settings keep them.
#pragma once

#include <optional>

namespace zek::drifter {

struct TrendSettings {
    bool fetchEvents = true;
    bool todaysTrends = false;
};

/// Nothing unless both switches were stored.
std::optional<TrendSettings> loadTrendSettings();
/// The stored switches, or Get Events on and Today's Trends off.
TrendSettings trendSettingsOrDefaults();
/// Writes into the console's key only when that exists; true when both values were written.
bool saveTrendSettings(const TrendSettings& settings);
bool canAnalyzeTrends();

} // namespace zek::drifter
