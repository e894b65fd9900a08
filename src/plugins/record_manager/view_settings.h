// The record manager's settings, which it keeps under the console's registry key.
#pragma once

#include <array>
#include <chrono>
#include <optional>

namespace zek::stackroom {

struct RecordFilter {
    const char* text;
    /// How many of the newest records are listed; nothing for all.
    std::optional<int> count;
};

inline constexpr std::array<RecordFilter, 6> recordFilters = {{
    {"All Records", std::nullopt},
    {"Latest 25 Records", 25},
    {"Latest 50 Records", 50},
    {"Latest 100 Records", 100},
    {"Latest 200 Records", 200},
    {"Latest 500 Records", 500},
}};

struct ViewSettings {
    int filterIndex = 1; ///< Into `recordFilters`.
    bool fetchSummaries = true;
    bool fetchEvents = true;
};

/// When one of the values is missing, all take their defaults.
ViewSettings LoadViewSettings();
bool SaveViewSettings(const ViewSettings& settings);

bool canAnalyzeRecords();
/// At least ten seconds. A missing value is stored, so that it can be found and changed.
std::chrono::seconds autopollPeriod();

} // namespace zek::stackroom
