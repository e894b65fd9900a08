// The service that fetches and replaces the recorder's password file.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

class cIEDpassword : public cCommBase {
public:
    explicit cIEDpassword(const QString& deviceName);
    /// Removes the local copy.
    ~cIEDpassword() override;

    /// Where local copies lie: a folder of this process that only this user can enter. Empty if none can be made.
    static QString privateFolder();

    /// `NoMoreFiles`, with the name, when the recorder has no such file; `NoFileAccess` when it cannot have one.
    virtual Result GetPasswordFileName(QString& name, AccessCheck access = AccessCheck::Apply);
    /// Fetches the file named by `GetPasswordFileName` into the private folder.
    virtual Result GetPasswordFile(QString& localPath);
    /// Sends the file of the private folder that has the recorder's name for it. Whatever the outcome, the folder is
    /// empty afterwards.
    virtual Result PutPasswordFile();
    bool isFileSent() const { return m_fileSent; }

private:
    QString remotePath() const;

    QString m_remoteFolder;
    QString m_fileName;
    /// What the recorder last said of the file: `Ok`, `NoMoreFiles` or `NoFileAccess`.
    Result m_fileStatus = result::NoFileAccess;
    bool m_fileSent = false;
};

} // namespace zek::linkwell
