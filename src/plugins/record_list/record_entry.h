// One record file of the list, on the recorder or on the PC.
#pragma once

#include "platform/core/files.h"
#include "plugins/record_list/record_key.h"
#include "plugins/record_list/record_summary.h"

#include <QStringList>

#include <memory>

namespace zek::linkwell {
class cIEDrecord;
}

namespace zek::stackroom {

struct cRcdMgrTimeData;

/// The summaries and events of the entries used last are kept; those of the others are loaded again on demand.
class cRcdMgrFile {
public:
    static std::unique_ptr<cRcdMgrFile> remote(const cRcdTime& key, const QString& unitPrefix);
    /// Reads the file, verifying its check word. Null when it is not a sound record.
    static std::unique_ptr<cRcdMgrFile> local(const QString& path);

    cRcdMgrFile(const cRcdMgrFile&) = delete;
    ~cRcdMgrFile();

    bool isRemote() const { return m_remote; }
    /// The path of a local file.
    const QString& name() const { return m_name; }
    /// Without folder and extension.
    QString GetDisplayName() const;
    /// That of a local file comes from its contents.
    const cRcdTime& GetKey() const { return m_key; }
    bool IsFault() const { return m_fault; }
    bool IsSwing() const { return m_swing; }
    /// A continuous recording is neither fault nor swing.
    bool isContinuous() const { return m_continuous; }

    /// Whether a local file is still as it was when it was read.
    bool isUnchanged() const { return fileStamp(m_name) == m_stamp; }
    /// The first local copy of the same record; null when there is none.
    cRcdMgrFile* localTwin() const;
    cRcdMgrFile* remoteTwin() const;

    /// Only a remote entry needs the service, and waits for it.
    std::optional<sRcdSummary> GetSummary(linkwell::cIEDrecord* service);
    std::optional<QStringList> GetEvents(linkwell::cIEDrecord* service);

    /// Whether the latest listing has met the entry.
    bool listed = false;

private:
    friend class RecordList;

    cRcdMgrFile() = default;
    /// The local file has been renamed.
    void SetFileName(const QString& path);
    void KeepInCache();

    bool m_remote = false;
    bool m_fault = false;
    bool m_swing = false;
    bool m_continuous = false;
    QString m_name;
    cRcdTime m_key;
    FileStamp m_stamp;
    std::optional<sRcdSummary> m_summary;
    std::optional<QStringList> m_events;
    cRcdMgrTimeData* m_owner = nullptr;
};

} // namespace zek::stackroom
