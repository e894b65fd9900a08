// The service of the disturbance records that a recorder holds.
#pragma once

#include "device_comms/blocks/record_blocks.h"
#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

class cIEDrecord : public cCommBase {
public:
    explicit cIEDrecord(const QString& deviceName);

    /// Lists up to `wanted` records. A page with fewer is the last one, and comes with `NoMoreFiles`.
    /// The page is empty after a failure.
    virtual Result GetRecordNamesEx(const sRcdIdentifier& after, int wanted, RecordPage& page);
    virtual Result GetFirst(int wanted, RecordPage& page);
    virtual Result GetNext(const sRcdIdentifier& after, int wanted, RecordPage& page);

    /// The summary is empty after a failure.
    virtual Result GetGlimmet(const sRcdIdentifier& id, RecordSummary& summary);
    /// Replaces `lines` with the record's events, numbered in order of time.
    virtual Result GetEventList(const sRcdIdentifier& id, QStringList& lines);

    /// An empty path becomes the record's file name; a failure empties it.
    virtual Result GetRecord(const sRcdIdentifier& id, QString& localPath);
    /// A missing path becomes the record's file name, and that of a record that did not arrive a `marker`.
    /// The result is `Ok` once the transfer has run, however it ended: `lastTransfer` tells which records arrived.
    virtual Result GetRecords(const std::vector<sRcdIdentifier>& ids, QStringList& localPaths);

    /// Shows a wait box, and reports a refusal.
    virtual Result DeleteRecord(const sRcdIdentifier& id);
    /// When some fail, only those are left in `ids` and the result is `Refused`.
    virtual Result DeleteRecordList(std::vector<sRcdIdentifier>& ids);
    virtual Result DeleteAllRecords();
    /// Trends are erased file by file through `cIEDtrend`; this does nothing.
    virtual Result DeleteAllTrend() { return result::Ok; }

    /// Each has the recorder make a record now, and waits until it is stored.
    virtual Result StartHighSpeedRecord(sRcdIdentifier& id);
    virtual Result StartLowSpeedRecord(sRcdIdentifier& id);
    virtual Result StartCombinedRecord(sRcdIdentifier& id);

    /// When not empty, the title of the progress window of `GetRecord` and `GetRecords`.
    QString mTransferTitle;

private:
    Result learnRecordFolder();
    Result erase(const sRcdIdentifier& id);
    Result trigger(RecordKind kind, sRcdIdentifier& id);
    QString transferTitle() const;
    QString remotePath(const sRcdIdentifier& id) const;

    QString m_remoteRecordPath;
};

} // namespace zek::linkwell
