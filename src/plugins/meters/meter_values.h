// How a meter channel's reading is shown: in which units, converted how, with which unit text.
#pragma once

#include "device_comms/blocks/input_blocks.h"

#include <QString>

#include <optional>

namespace zek::meters {

using linkwell::cMeterItem;

/// The numbers are those the pages and the command bar exchange.
enum class ShowAs : std::int16_t { NotOffered = 0, Secondary = 1, Primary = 2 };

/// The offset of a measured channel applies from this communications version on.
inline constexpr int offsetsSinceVersion = 5;
/// PMU channel names can be read above this communications version.
inline constexpr int pmuNamesAboveVersion = 202;

/// The unit text at a channel's unit index; an unknown index reads "undefined".
QString unitText(int unitIndex);
QString unitText(const linkwell::sMeterChanDef& definition, ShowAs showAs);

/// The reading in the units asked for; nothing when it cannot be converted (a ratio of 0).
std::optional<double> shownValue(const cMeterItem& item, ShowAs showAs, int commVersion);
/// Seven significant digits; the grid rounds to the page's decimals.
QString numberText(double value);

/// The command bar's title while readings come in; `step` runs 0 to 3.
QString busyTitle(int step);

} // namespace zek::meters
