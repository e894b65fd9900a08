// Opens a relay settings file of any version: picks the document class that can read it.
#pragma once

#include "relay_settings/documents/settings_document.h"

#include <memory>

namespace zek::kdrv {

/// An empty document for files of `version`; null below version 1.
std::unique_ptr<SettingsDocument> createDocument(int version);

/// After `ReadSomething`, the caller reads the file with the document's `ReadFromINIFile` and, if the document is a
/// `CSettingGroupDocBase`, selects a group.
class cKDRVDoc : public Serializable {
public:
    ZEK_DECLARE_CLASS()
    cKDRVDoc() = default;
    /// `group` counts from 1.
    cKDRVDoc(const QString& path, int group);

    /// Discards the document and makes an empty one of the file's version. Shows no message when it cannot.
    bool ReadSomething();
    bool OnNewDocument() { return true; }

    /// As the file states it, also when there is no document for it.
    int version() const { return m_version; }
    /// Null unless the last `ReadSomething` succeeded.
    SettingsDocument* document() const { return m_document.get(); }
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    /// Counts from 0; only kept for the caller.
    int group() const { return m_group; }

private:
    int m_version = 0;
    std::unique_ptr<SettingsDocument> m_document;
    QString m_path;
    int m_group = 0;
};

} // namespace zek::kdrv
