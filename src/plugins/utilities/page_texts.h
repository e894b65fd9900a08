// The messages that every settings page shows in the same words.
#pragma once

#include "plugins/utilities/page_settings.h"

#include <QString>

namespace zek::toolhall {

inline constexpr const char* savedCaption = "Save Settings...";
inline constexpr const char* savedText = "Save Settings to IED successful.";

/// The question on leaving or closing a page with edits, about one settings group of a device.
QString changedCaption(const QString& group, const QString& device);
QString changedText(const QString& group);

QString saveFailedCaption(const QString& group, const QString& device);
/// Names the likely cause: no connection, or a failure of the exchange.
QString saveFailedText(Status status);

} // namespace zek::toolhall
