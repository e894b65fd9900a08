// Moving files to and from the recorder.
#include "device_comms/ftp/ftp_job.h"
#include "device_comms/link/comm_base.h"
#include "platform/net/ports.h"

namespace zek::linkwell {

bool cCommBase::runTransfer(cFtp& job, const QString& title)
{
    job.setLinkLossAsked(hasUnansweredHandler());
    s_stopSending = true;
    const bool succeeded = job.Start(title);
    s_stopSending = false;
    m_lastTransfer = job.report();
    if (!succeeded && job.isInterrupted()) {
        // The link has failed under the transfer, as it does when a request goes unanswered: the whole program is
        // told, not only this service.
        m_connected = false;
        SetStatusBarText();
        tellUnanswered();
    }
    return succeeded;
}

Result cCommBase::failureOf(const cFtp& job)
{
    // Only the user's own Cancel is a cancel: a refusal or a lost connection is a failed transfer.
    return job.isAbortRequested() ? result::Cancelled : result::FtpFailed;
}

void cCommBase::skipTransfer(QStringList& localPaths)
{
    localPaths.fill(marker::notTried);
    m_lastTransfer = {std::vector<bool>(size_t(localPaths.size()), false)};
}

Result cCommBase::GetFile(const QString& title, const QString& remotePath, const QString& localPath)
{
    cFtp job(remotePath, localPath, m_deviceAddress, net::ftpPort(), FtpDirection::Download);
    if (runTransfer(job, title))
        return result::Ok;
    return job.errorText().startsWith(marker::missing) ? result::NoMoreFiles : result::Cancelled;
}

Result cCommBase::GetFiles(const QString& title, const QStringList& remotePaths, QStringList& localPaths)
{
    cFtp job(remotePaths, localPaths, m_deviceAddress, net::ftpPort(), FtpDirection::Download);
    return !runTransfer(job, title) && job.isInterrupted() ? result::Cancelled : result::Ok;
}

Result cCommBase::GetCDRFiles(const QString& title, const QStringList& remotePaths, QStringList& localPaths)
{
    return GetFiles(title, remotePaths, localPaths);
}

Result cCommBase::PutFile(const QString& title, const QString& remotePath, const QString& localPath)
{
    cFtp job(remotePath, localPath, m_deviceAddress, net::ftpPort(), FtpDirection::Upload);
    return runTransfer(job, title) ? Result(result::Ok) : failureOf(job);
}

Result cCommBase::DeleteFileA(const QString& title, const QString& remotePath)
{
    cFtp job(remotePath, QString(), m_deviceAddress, net::ftpPort(), FtpDirection::Delete);
    return runTransfer(job, title) ? Result(result::Ok) : failureOf(job);
}

Result cCommBase::DeleteFiles(const QString& title, const QStringList& remotePaths)
{
    QStringList noLocalPaths;
    cFtp job(remotePaths, noLocalPaths, m_deviceAddress, net::ftpPort(), FtpDirection::Delete);
    return runTransfer(job, title) ? Result(result::Ok) : failureOf(job);
}

} // namespace zek::linkwell
