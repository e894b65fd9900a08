// The communication versions from which recorders can do what the console asks of them.
#pragma once

namespace zek::bridgedeck::comm_version {

enum : int {
    ReportsAddress = 7,
    /// Continuous recording, the PMU module and the storage status.
    FirstR3 = 201,
    /// Cooperative mode, and forwarding the traffic of a dial-up link.
    Routes = 202,
};

} // namespace zek::bridgedeck::comm_version
