#include "plugins/record_list/record_list.h"

#include "platform/core/date_time.h"

namespace zek::stackroom {

cRcdMgrFile* RecordList::Add(std::unique_ptr<cRcdMgrFile> entry)
{
    if (!entry || entry->GetKey().seconds == 0)
        return nullptr;
    if (cRcdMgrFile* known = entry->isRemote() ? nullptr : findLocal(entry->name()))
        return known;
    const QDate date = localTime(entry->GetKey().seconds).date();
    if (!date.isValid())
        return nullptr;

    cRcdMgrDateData& day = m_days[date];
    day.date = date;
    cRcdMgrTimeData& record = day.records[entry->GetKey()];
    record.day = &day;
    entry->m_owner = &record;
    if (!entry->isRemote()) {
        m_localByPath.insert(entry->name(), entry.get());
        return record.locals.emplace_back(std::move(entry)).get();
    }
    if (!record.remote)
        record.remote = std::move(entry);
    return record.remote.get();
}

void RecordList::Remove(const cRcdMgrFile& entry)
{
    cRcdMgrTimeData& record = *entry.m_owner;
    cRcdMgrDateData& day = *record.day;
    const cRcdTime key = entry.GetKey();
    if (entry.isRemote()) {
        record.remote.reset();
    } else {
        m_localByPath.remove(entry.name());
        record.locals.erase(std::ranges::find(record.locals, &entry, &std::unique_ptr<cRcdMgrFile>::get));
    }
    if (!record.remote && record.locals.empty())
        day.records.erase(key);
    if (day.records.empty())
        m_days.erase(QDate(day.date));
}

void RecordList::clear()
{
    m_localByPath.clear();
    m_days.clear();
}

void RecordList::changePath(cRcdMgrFile& entry, const QString& path)
{
    m_localByPath.remove(entry.name());
    m_localByPath.insert(path, &entry);
    entry.SetFileName(path);
}

std::vector<cRcdMgrFile*> RecordList::entries() const
{
    std::vector<cRcdMgrFile*> all;
    for (const auto& [date, day] : m_days) {
        for (const auto& [key, record] : day.records) {
            if (record.remote)
                all.push_back(record.remote.get());
            for (const auto& local : record.locals)
                all.push_back(local.get());
        }
    }
    return all;
}

std::vector<cRcdMgrFile*> RecordList::untransferred() const
{
    std::vector<cRcdMgrFile*> found = entries();
    std::erase_if(found, [](const cRcdMgrFile* entry) { return !entry->listed || entry->localTwin(); });
    return found;
}

} // namespace zek::stackroom
