// The ranges that the utility pages let the user enter, shared by the pages' checks and by the restore of a backup,
// which refuses what no page would send.
#pragma once

namespace zek::toolhall {

struct PageRange {
    int lowest = 0;
    int highest = 0;

    constexpr bool holds(long long value) const { return value >= lowest && value <= highest; }
};

namespace page_range {

/// Modbus ASCII and RTU.
inline constexpr PageRange modbusSlaveAddress{1, 247};
/// DNP3, serial or over the network.
inline constexpr PageRange dnp3SlaveAddress{0, 65519};
/// Milliseconds; 0 disables it.
inline constexpr PageRange datalinkTimeout{0, 2000};
/// The port of a SCADA master or a data concentrator.
inline constexpr PageRange networkPort{1025, 32767};
/// Percent full.
inline constexpr PageRange storageAlarmLimit{60, 99};
/// Days accumulated.
inline constexpr PageRange trendAlarmLimit{10, 90};
/// Seconds.
inline constexpr PageRange redialInterval{5, 600};
inline constexpr PageRange maxAttempts{1, 20};
/// The priorities that a new recording may be notified from.
inline constexpr PageRange notifyPriority{0, 3};

} // namespace page_range

} // namespace zek::toolhall
