// The listing of a device's local continuous recordings.
#pragma once

namespace zek::keelson {
class cIEDDef;
}

namespace zek::stackroom {
class RecordTree;
}

namespace zek::longtape {

/// Fills or refreshes the tree from the device's records folder, by the time inside each file. A file that is known
/// and unchanged is not read again; one that is no recording is offered for deletion.
void listRecordings(stackroom::RecordTree& tree, const keelson::cIEDDef& device);

} // namespace zek::longtape
