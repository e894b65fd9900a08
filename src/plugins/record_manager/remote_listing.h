// Reads the recorder's list of records, and how full the recorder is.
#pragma once

#include <QString>

#include <optional>

namespace zek::linkwell {
class cIEDrecord;
}

namespace zek::stackroom {

class RecordTree;

/// A figure below 0 is unknown.
struct StorageInfo {
    int recordCount = -1;
    float percentUsed = -1;
};

/// Adds the newest `count` records, or all, to the tree, page by page. The user can cancel.
StorageInfo listRemoteRecords(RecordTree& tree, linkwell::cIEDrecord& service, std::optional<int> count,
                              const QString& unitPrefix);
StorageInfo readStorageInfo(linkwell::cIEDrecord& service);
/// The recorder's unit identification; empty when it cannot be read.
QString readUnitPrefix(const QString& deviceName);

} // namespace zek::stackroom
