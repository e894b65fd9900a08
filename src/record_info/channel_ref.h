// How the facade names a channel: by its type and its position among the channels of that type.
#pragma once

#include "record_file/format/channel_type.h"

#include <compare>

namespace zek::brevet {

/// A position is not the record's own number of a channel (`CBrevet::GetChanIdFromRecord` gives that): a recorder
/// numbers its channels by input and stores no unused ones. In a COMTRADE record a position indexes the one list of
/// all traces, analog first, whatever the type.
struct ChannelRef {
    orsel::ChannelType type = orsel::ChannelType::None;
    int position = 0;

    friend auto operator<=>(const ChannelRef&, const ChannelRef&) = default;
};

} // namespace zek::brevet
