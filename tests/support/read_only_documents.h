// A documents folder that takes no error log, for as long as the object lives.
#pragma once

#include "platform/core/files.h"

#include <QDir>
#include <QFile>

namespace zek::test {

/// The folder is made read-only. A superuser writes into read-only folders all the same, so a folder also takes the
/// error log's name.
class ReadOnlyDocuments {
public:
    ReadOnlyDocuments() : m_folder(documentsFolder()), m_before(QFile::permissions(m_folder))
    {
        QDir().mkpath(logPath());
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ReadOnlyDocuments(const ReadOnlyDocuments&) = delete;
    ~ReadOnlyDocuments() { QFile::setPermissions(m_folder, m_before); }

    QString logPath() const { return joinPath(m_folder, "BRIDGEDECKErrorLog.wlh"); }
    /// What the user is told, once.
    QString notice() const { return "The error log at " + logPath() + " cannot be written."; }

private:
    QString m_folder;
    QFile::Permissions m_before;
};

} // namespace zek::test
