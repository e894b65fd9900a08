// The settings text that each device puts into its records.
#pragma once

#include "support/records/sample_records.h"

namespace zek::test {

/// Gives a record of `sample_records.h` the settings from which `ProcessRecord` derives channels. A recorder's are a
/// residual current, and sequence, power and impedance functions, for both lines.
RecordBuilder asWrittenByDevice(RecordBuilder record);

} // namespace zek::test
