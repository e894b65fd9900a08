// Turns the digital-input events of a recorder's swing record into channels that can be drawn beside its waves.
#pragma once

#include "record_info/settings/voran_service.h"

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

enum class AppendOutcome { NothingToAppend, Appended, Failed };

/// Appends one channel for each configured input that has events, on the time base of the first low-speed channel. A
/// record that has such channels already is left alone.
AppendOutcome AppendVORANEvents(orsel::cGenericRecord& record, const CVoranService& configuration);

} // namespace zek::brevet
