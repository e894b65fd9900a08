// The records of one device, grouped by key and by calendar day.
#pragma once

#include "plugins/record_list/record_entry.h"

#include <QDate>
#include <QHash>

#include <map>

namespace zek::stackroom {

struct cRcdMgrDateData;

/// One record, with its entry on the recorder and its copies on the PC.
struct cRcdMgrTimeData {
    cRcdMgrDateData* day = nullptr;
    std::unique_ptr<cRcdMgrFile> remote;
    std::vector<std::unique_ptr<cRcdMgrFile>> locals; ///< In the order of their arrival.
};

/// One day in local time.
struct cRcdMgrDateData {
    QDate date;
    std::map<cRcdTime, cRcdMgrTimeData, cRcdTime::NewestFirst> records;
};

/// Owns the entries; each keeps its address until it is removed.
class RecordList {
public:
    /// Gives the entry that is now in the list, which is the older one when the record or path was already there.
    /// Null, and nothing is added, for an entry that is null or has no usable time.
    cRcdMgrFile* Add(std::unique_ptr<cRcdMgrFile> entry);
    /// Destroys the entry; its file is not touched.
    void Remove(const cRcdMgrFile& entry);
    void clear();
    /// The entry's file now has that path, which no other entry may have.
    void changePath(cRcdMgrFile& entry, const QString& path);

    cRcdMgrFile* findLocal(const QString& path) const { return m_localByPath.value(path); }
    /// Newest first.
    std::vector<cRcdMgrFile*> entries() const;
    /// The records of the latest listing of the recorder that have no copy on the PC, newest first.
    std::vector<cRcdMgrFile*> untransferred() const;
    static QDate dayOf(const cRcdMgrFile& entry) { return entry.m_owner->day->date; }

private:
    std::map<QDate, cRcdMgrDateData, std::greater<>> m_days;
    QHash<QString, cRcdMgrFile*> m_localByPath;
};

} // namespace zek::stackroom
