// The registry keys and value names that the console and its plug-ins share, all under the user's root.
#pragma once

namespace zek::keelson::registry_names {

inline constexpr char maker[] = "ZEK";
inline constexpr char product[] = "VORAN Bridgedeck";
/// For display only.
inline constexpr char rootName[] = "HKEY_CURRENT_USER\\";

inline constexpr char settingsKey[] = "SOFTWARE\\ZEK\\VORAN Bridgedeck";
inline constexpr char applicationKey[] = "SOFTWARE\\ZEK\\VORAN Bridgedeck\\App Paths";
/// Holds one binary value a device, named after the device.
inline constexpr char devicesKey[] = "SOFTWARE\\ZEK\\VORAN Bridgedeck\\IEDs";

// Values of the application key.
inline constexpr char dataSourceDir[] = "DataSourceDir";
inline constexpr char activeIED[] = "ActiveIED";

// Values of the settings key.
inline constexpr char helpFile[] = "HelpFile";
inline constexpr char windowPos[] = "WindowPos";
inline constexpr char recordFilter[] = "RecordFilter";
inline constexpr char fetchSummaries[] = "FetchSummaries";
inline constexpr char fetchEvents[] = "FetchEvents";
inline constexpr char fetchTMEvents[] = "FetchTMEvents";
inline constexpr char canAnalyzeRecs[] = "CanAnalyzeRecs";
inline constexpr char trendToday[] = "TrendToday";
inline constexpr char canEditSysFreq[] = "CanEditSysFreq";

/// A number under the settings key, or a text under the application key.
inline constexpr char defaultSysFreq[] = "DefaultSysFreq";

} // namespace zek::keelson::registry_names
