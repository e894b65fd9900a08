#include "plugins/record_list/record_entry.h"

#include "device_comms/services/ied_record.h"
#include "error_handler/bridgedeck_mishap.h"
#include "plugins/record_list/record_list.h"
#include "record_file/generic_record.h"

namespace zek::stackroom {

namespace {

/// The entries whose texts are kept, the least recently used first.
struct TextCache {
    std::size_t limit;
    std::vector<cRcdMgrFile*> entries;
};

TextCache& cacheOf(const cRcdMgrFile& entry)
{
    static TextCache remote{25, {}};
    static TextCache local{2, {}};
    return entry.isRemote() ? remote : local;
}

cRcdTime keyOf(orsel::cGenericRecord& record)
{
    if (const auto header = record.GetRcdHeader(); header && header->identifier().seconds != 0)
        return {{header->identifier().seconds, header->identifier().fraction}};
    if (const auto time = record.GetTime())
        return cRcdTime::fromTime(time->seconds, time->microseconds);
    // Logged when it goes out of scope.
    const mishap::cBridgedeckMishap noTime(mishap::RecordManagerModule, mishap::record_error::NoRecordTime,
                                           /*log*/ true, /*throws*/ false, /*display*/ false);
    return {};
}

} // namespace

std::unique_ptr<cRcdMgrFile> cRcdMgrFile::remote(const cRcdTime& key, const QString& unitPrefix)
{
    using linkwell::RecordKind;
    std::unique_ptr<cRcdMgrFile> entry(new cRcdMgrFile);
    entry->m_remote = true;
    entry->m_key = key;
    entry->m_name = key.FormatName(unitPrefix);
    entry->m_fault = key.kind() == RecordKind::HighSpeed || key.kind() == RecordKind::Combined;
    entry->m_swing = key.kind() == RecordKind::LowSpeed || key.kind() == RecordKind::Combined;
    return entry;
}

std::unique_ptr<cRcdMgrFile> cRcdMgrFile::local(const QString& path)
{
    std::unique_ptr<cRcdMgrFile> entry(new cRcdMgrFile);
    entry->m_name = path;
    entry->m_stamp = fileStamp(path);
    orsel::cGenericRecord record("cRcdMgr", path);
    entry->m_key = keyOf(record);
    if (entry->m_key.seconds == 0)
        return nullptr;
    entry->m_fault = includes(record.GetRecordType(), orsel::RecordType::Fault);
    entry->m_swing = includes(record.GetRecordType(), orsel::RecordType::Swing);
    entry->m_continuous = includes(record.GetRecordType(), orsel::RecordType::Continuous);
    return entry;
}

cRcdMgrFile::~cRcdMgrFile()
{
    std::erase(cacheOf(*this).entries, this);
}

QString cRcdMgrFile::GetDisplayName() const
{
    const QString fileName = m_remote ? m_name : m_name.mid(m_name.lastIndexOf('/') + 1);
    return fileName.left(fileName.lastIndexOf('.'));
}

cRcdMgrFile* cRcdMgrFile::localTwin() const
{
    return m_owner && !m_owner->locals.empty() ? m_owner->locals.front().get() : nullptr;
}

cRcdMgrFile* cRcdMgrFile::remoteTwin() const
{
    return m_owner ? m_owner->remote.get() : nullptr;
}

std::optional<sRcdSummary> cRcdMgrFile::GetSummary(linkwell::cIEDrecord* service)
{
    if (!m_summary && !m_remote) {
        m_summary = readSummary(m_name);
    } else if (!m_summary && service && service->IsConnected()) {
        linkwell::RecordSummary reported;
        if (service->GetGlimmet(m_key, reported) == linkwell::result::Ok)
            m_summary = describeRemote(m_name, reported);
    }
    if (m_summary)
        KeepInCache();
    return m_summary;
}

std::optional<QStringList> cRcdMgrFile::GetEvents(linkwell::cIEDrecord* service)
{
    if (!m_events && !m_remote) {
        orsel::cGenericRecord record("Record Manager", m_name);
        m_events = record.GetEventListText();
    } else if (!m_events && service) {
        QStringList lines;
        if (service->GetEventList(m_key, lines) == linkwell::result::Ok)
            m_events = lines;
    }
    if (m_events)
        KeepInCache();
    return m_events;
}

void cRcdMgrFile::SetFileName(const QString& path)
{
    m_name = path;
    m_stamp = fileStamp(path);
    m_summary.reset();
}

void cRcdMgrFile::KeepInCache()
{
    auto& [limit, entries] = cacheOf(*this);
    std::erase(entries, this);
    entries.push_back(this);
    if (entries.size() > limit) {
        entries.front()->m_summary.reset();
        entries.front()->m_events.reset();
        entries.erase(entries.begin());
    }
}

} // namespace zek::stackroom
