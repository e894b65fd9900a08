// The units, ratios and name endings of the channels that are derived from a recorder's.
#pragma once

#include "record_file/format/channel_header.h"

namespace zek::orsel {

struct DerivedUnits {
    Unit unit = Unit::None;
    Unit alternate = Unit::None;
    /// The stored values are multiplied by this; the ratio stays that of the inputs.
    double valueFactor = 1;
};

/// Of a sum or sequence component of that channel.
DerivedUnits unitsLike(const sRcdAnlgChanInfo& input);
DerivedUnits wattsUnits(const sRcdAnlgChanInfo& voltage, const sRcdAnlgChanInfo& current);
DerivedUnits varsUnits(const DerivedUnits& watts);
DerivedUnits impedanceUnits(const sRcdAnlgChanInfo& voltage, const sRcdAnlgChanInfo& current);

/// What ends the name of a channel in that unit. `phase` is that of a single-phase power; nothing for three phases.
QString ChannelNameSuffix(Unit unit, std::optional<Phase> phase = Phase::None);

} // namespace zek::orsel
