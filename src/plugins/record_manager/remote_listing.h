// Reads the recorder's list of records, and how full the recorder is.
#pragma once

#include "device_comms/blocks/record_blocks.h"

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
    /// Set when the tree lists only this many of the newest records, fewer than the recorder holds.
    std::optional<int> newestListed;
};

/// The most records that polling lists: it needs the newest, whatever the filter shows.
inline constexpr int longestPolledListing = 10'000;

/// Adds the newest `count` records, or all, to the tree, page by page. The user can cancel, and the tree then says
/// how many of how many it lists.
/// How far a listing of the recorder's records got.
struct RemoteListing {
    StorageInfo storage;
    /// The recorder answered every page asked for.
    bool answered = false;
    /// It listed the oldest record too; else only records from `oldestListed` on are known to be there or not.
    bool reachedEnd = false;
    linkwell::sRcdIdentifier oldestListed;
    int listed = 0;

    /// Whether the listing tells if the recorder holds a record of that identifier.
    bool covers(const linkwell::sRcdIdentifier& id) const;
};

RemoteListing listRemoteRecords(RecordTree& tree, linkwell::cIEDrecord& service, std::optional<int> count,
                                const QString& unitPrefix);
StorageInfo readStorageInfo(linkwell::cIEDrecord& service);
/// The recorder's unit identification; empty when it cannot be read.
QString readUnitPrefix(const QString& deviceName);

} // namespace zek::stackroom
