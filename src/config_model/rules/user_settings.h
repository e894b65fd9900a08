// The console's registry settings that bear on configurations.
#pragma once

#include <QStringList>

namespace zek::voran {

/// The highest settings version that is written, and that of a new configuration. Read once.
int SettingVersionLimit();

/// 50 or 60.
int defaultSystemFrequency();
/// `hertz` when it is 50 or 60, else the default.
int repairedSystemFrequency(int hertz);

QStringList storedDCUnits();
bool storeDCUnits(const QStringList& units);

/// Whether the definition of the device chosen last records a PMU module.
bool activeDeviceHasPmuModule();

} // namespace zek::voran
