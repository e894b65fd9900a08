// An event parameter as a number or in the relay's words.
#pragma once

#include "record_file/format/event_record.h"

namespace zek::orsel {

/// `index` counts from 0 and only serves the diagnostics, which go to standard output.
QString parameterText(const EventParameter& parameter, int index);

} // namespace zek::orsel
