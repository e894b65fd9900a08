// Lists the channels of a record below its node, by speed and type.
#pragma once

#include "viewer/shell/traces/channel_rec_info.h"

class QTreeWidgetItem;

namespace zek::sarvex {

class CSarvexDoc;

/// Opens the record in full, adds the group nodes to `parent`, and tells the record its reference channel and which of
/// its digital channels change state. False when the record cannot be read.
bool FillRecordNode(CBrevet& record, QTreeWidgetItem& parent, const CSarvexDoc& document);

} // namespace zek::sarvex
