// Prints a record's summary and event list.
#pragma once

#include "record_summary/record_summary.h"

namespace zek::glimmet {

constexpr const char* summaryTitle = "Record Summary and Event List";

/// On the default printer, without a dialog. A failure is reported to the user.
void printSummary(const RecordSummary& summary);

} // namespace zek::glimmet
