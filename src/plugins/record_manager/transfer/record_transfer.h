// Fetches records from a recorder and erases them there, without ever losing one.
#pragma once

#include "plugins/record_manager/transfer/cooperative_group.h"

#include <memory>

namespace zek::linkwell {
class cIEDrecord;
}

namespace zek::stackroom {

/// Any other number is a reply code of the recorder's FTP server.
enum class FetchFailure {
    /// Nothing to add: the record is stored, or its failure has been reported.
    None = 0,
    /// Also for a file that arrived damaged.
    CannotWrite = 5,
    /// By the user.
    Cancelled = 6,
    Bypassed = 7,
    TimedOut = 8,
    CutOff = 9,
    Refused = 10,
    Failed = 11,
    NoLongerExists = 550,
};

struct FetchResult {
    cRcdTime key;
    /// Set only when a whole copy with a good check word is safely on the disk.
    QString path = {};
    FetchFailure failure = FetchFailure::None;
    /// A file of the record's local name was there before.
    bool nameWasTaken = false;
    Members merged = {};

    bool isStored() const { return !path.isEmpty(); }
};

/// A download lies in the records folder under a working name until it has been verified, and combined with the
/// parts of a cooperative group's members; only then does it get its local name.
class RecordTransfer {
public:
    /// Keeps the service alive, since the link may be ended under a running call.
    RecordTransfer(std::shared_ptr<linkwell::cIEDrecord> service, const keelson::sIEDDef& device);

    /// Whether the user is told of members that were left out of a combined record.
    void setReportsPartialSuccess(bool reports) { m_reportsPartialSuccess = reports; }

    /// One job, and one result for each key.
    std::vector<FetchResult> fetch(const std::vector<cRcdTime>& keys);
    /// The service itself reports a download that fails.
    FetchResult fetch(const cRcdTime& key);

    /// Erases a record that is stored, and only the parts of it that are. True when the recorder has done so.
    bool eraseFetched(const FetchResult& fetched);
    /// Erases the records on the recorder and all members of its group, copy or not. Gives those that are gone.
    std::vector<cRcdTime> erase(const std::vector<cRcdTime>& keys);
    /// The members whose erase of a record went unanswered, or whose wait was cancelled, since the transfer began:
    /// each may still hold its part or not.
    const Members& membersInDoubt() const { return m_membersInDoubt; }

private:
    void prepareService();
    QString downloadPath(const cRcdTime& key) const;
    FetchResult store(const cRcdTime& key);
    void moveIntoPlace(FetchResult& result) const;

    std::shared_ptr<linkwell::cIEDrecord> m_service;
    QString m_folder;
    bool m_isCooperative;
    CooperativeGroup m_group;
    bool m_reportsPartialSuccess = true;
    Members m_membersInDoubt;
};

} // namespace zek::stackroom
