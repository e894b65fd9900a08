// What follows the connection to the master of a cooperative group.
#pragma once

#include "console_framework/core/ied_def.h"

namespace zek::linkwell {
class cCommBase;
}

namespace zek::bridgedeck {

/// Stores the master's address and the members that it reports in `group` and in the registry and, over a dial-up
/// link, sets up the routes to the members. `master` is the definition whose link was used.
/// False, after telling the user why, when the connection is of no use.
bool setUpCooperativeGroup(keelson::cIEDDef& group, const keelson::cIEDDef& master, linkwell::cCommBase& connection,
                           int commVersion);

} // namespace zek::bridgedeck
