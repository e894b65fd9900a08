// The through faults that a transformer relay has logged, as comma-separated lines.
#pragma once

#include <QStringList>

namespace zek::portico {

/// Joins each fault's line of peak currents with its line of I²t values, newest first.
QStringList throughFaultTable(const QStringList& eventLines);

} // namespace zek::portico
