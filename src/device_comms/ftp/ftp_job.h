// One FTP job with a recorder: a file or a list of files, with a progress window.
#pragma once

#include "device_comms/ftp/transfer_report.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace zek::net {
class FtpClient;
struct FtpResult;
} // namespace zek::net

namespace zek::linkwell {

class cFtpProgressDlg;

enum class FtpDirection { Upload = 1, Download = 2, Delete = 3 };

/// A download is written under a temporary name and renamed once the server has confirmed its end, so a failure
/// leaves no partial file and an existing one as it was. The password is the text "FtpPassword" under the console's
/// settings key, when there is one.
class cFtp {
public:
    /// The usual `port` is `net::ftpPort()`.
    cFtp(const QString& remotePath, const QString& localPath, const QString& host, quint16 port,
         FtpDirection direction);
    /// `localPaths` must outlive the job, which puts a `marker` in place of each file that is not transferred.
    cFtp(const QStringList& remotePaths, QStringList& localPaths, const QString& host, quint16 port,
         FtpDirection direction);
    cFtp(const cFtp&) = delete;
    ~cFtp();

    /// Runs the job and reports its failures. A list goes on, and succeeds, when the recorder lacks a file.
    bool Start(const QString& title, QWidget* parent = nullptr);
    /// The program asks the user about a failed link, so a job that the link's failure ends only logs it.
    void setLinkLossAsked(bool asked) { m_linkLossAsked = asked; }
    void CloseFTPDialog();

    /// The connection broke in the middle of the job.
    bool isInterrupted() const { return m_report.interrupted; }
    /// The user pressed Cancel, perhaps too late to stop anything.
    bool isAbortRequested() const { return m_report.cancelled; }
    const QString& errorText() const { return m_errorText; }
    const TransferReport& report() const { return m_report; }

private:
    net::FtpResult DoOne(net::FtpClient& client);
    net::FtpResult DoMany(net::FtpClient& client);
    net::FtpResult logOn(net::FtpClient& client);
    net::FtpResult transfer(net::FtpClient& client, qsizetype index);
    void reportFailure(const net::FtpResult& failure);
    void mark(qsizetype index, const QString& text);

    QString m_host;
    quint16 m_port;
    FtpDirection m_direction;
    QStringList m_remotePaths;
    QStringList m_localPaths;
    QStringList* m_markedPaths = nullptr; ///< Null for a job of one file.
    std::unique_ptr<cFtpProgressDlg> m_dialog;
    TransferReport m_report;
    QString m_errorText;
    QString m_failedLocalPath;
    bool m_linkLossAsked = false;
};

} // namespace zek::linkwell
