// The figures of continuous disturbance recording: how many channels a recorder can keep and for how long.
#pragma once

#include <QStringList>

namespace zek::cfgedit {

/// The recorder's storage for continuous recording, in bytes.
inline constexpr long long cdrStorageBytes = 2975379000;
inline constexpr int cdrGridRows = 36;

/// Whole days that `activeChannels` channels at `recordsPerSecond` fill; 0 without a channel or a rate.
int retentionDays(int activeChannels, int recordsPerSecond);
/// The CDR rows a recorder of so many analog channels offers at a sample rate in samples a cycle.
int cdrRowLimit(int analogChannels, int samplesPerCycle);
/// The records a second a CDR channel may keep at a system frequency.
QStringList cdrRateChoices(int systemFrequency);

} // namespace zek::cfgedit
