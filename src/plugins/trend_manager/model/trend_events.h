// The texts of the trend events and of the recorder's trend status, as the status panel shows, copies and prints them.
#pragma once

#include "device_comms/blocks/settings_blocks.h"
#include "plugins/trend_manager/model/trend_channel.h"

#include <QStringList>

#include <optional>

namespace zek::drifter {

/// "DISCONNECTED", "UNAVAILABLE", "ACTIVE", "DISABLED" or "STOPPED"; `settings` are those that the recorder gave.
QString trendStatusText(bool connected, int commVersion, const std::optional<linkwell::sICRecTrendParams>& settings);

/// The text of the panel: one line a row, without a line end after the last.
QString eventText(const QStringList& lines);
/// Every line followed by CR LF, as the clipboard gets them.
QString clipboardText(const QStringList& lines);
/// "Events for Sub1, from 2002-Mar-01 00:00:00 to 2002-Mar-02 12:30:05".
QString eventPrintHeader(const QString& deviceName, LocalSeconds from, LocalSeconds to);

/// The recorder's event list as an older recorder writes it: two heading lines, then one event a line. Each line
/// loses its line end, and nothing else.
QStringList readEventListFile(const QString& path);

} // namespace zek::drifter
