// One of the recorder's trend directories: seven days of files.
#pragma once

#include "device_comms/blocks/trend_blocks.h"
#include "plugins/trend_manager/model/trend_channel.h"

#include <vector>

namespace zek::drifter {

struct RemoteDirectory {
    static constexpr LocalSeconds Span = 7 * 86400 - 1;

    linkwell::sTrendDirId id;
    LocalSeconds start = 0;
    LocalSeconds end = 0;
    /// Set once a listing of its files went through to the end.
    bool listed = false;
    /// Trend and event files in the order of the listing. Borrowed from the model.
    std::vector<TrendFile*> files;
};

} // namespace zek::drifter
