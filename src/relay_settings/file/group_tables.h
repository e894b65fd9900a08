// The keys that hold one value for each setting group.
#pragma once

#include "relay_settings/file/section.h"
#include "relay_settings/file/setting_table.h"
#include "relay_settings/model/zek_data.h"

namespace zek::kdrv {

/// The group keys of `section` in a file of `version`, bound to one group; empty for a section that has none.
SettingTable groupTable(Section section, int version, CZEKData& group);

} // namespace zek::kdrv
