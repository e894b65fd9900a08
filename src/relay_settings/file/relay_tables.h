// The keys that hold one value for the whole relay.
#pragma once

#include "relay_settings/file/section.h"
#include "relay_settings/file/setting_table.h"
#include "relay_settings/model/relay_settings.h"
#include "relay_settings/model/zek_data.h"

#include <span>

namespace zek::kdrv {

/// The plain keys of `section` in a file of `version`; empty for a section of group settings only.
SettingTable relayTable(Section section, int version, RelaySettings& relay, std::span<CZEKData> groups);

} // namespace zek::kdrv
