#include "device_comms/ftp/ftp_job.h"

#include "console_framework/core/registry_names.h"
#include "console_framework/ui/console_notice.h"
#include "device_comms/ftp/ftp_progress_dlg.h"
#include "device_comms/link/link_errors.h"
#include "platform/core/disk_sync.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/net/ftp_client.h"

#include <QSaveFile>

namespace zek::linkwell {

namespace {

using net::FtpResult;

constexpr char ftpUser[] = "Ftp";
constexpr char passwordSetting[] = "FtpPassword";
/// What recorders expect as they leave the factory.
constexpr char defaultPassword[] = "qelmor";
/// Gives the recorder time to finish with a deleted file.
constexpr Milliseconds deletePause = 55ms;
constexpr qint64 wholeFile = 100;

QString ftpPassword()
{
    return RegistryKey::user(keelson::registry_names::settingsKey).text(passwordSetting).value_or(defaultPassword);
}

FtpResult download(net::FtpClient& client, const QString& remotePath, const QString& localPath)
{
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return {FtpResult::LocalFileError, file.errorString()};
    FtpResult result = client.download(remotePath, file);
    if (!result)
        return result;
    if (!file.flush() || !file.commit())
        return {FtpResult::LocalFileError, file.errorString()};
    // The caller may go on to erase the recorder's copy.
    if (const Status synced = syncToDisk(localPath); !synced)
        return {FtpResult::LocalFileError, synced.error};
    return result;
}

/// What a file that did not arrive is marked with, by what stopped it.
const char* markerOf(FtpResult::Outcome outcome)
{
    switch (outcome) {
    case FtpResult::Aborted:
        return marker::cancelled;
    case FtpResult::LocalFileError:
        return marker::cannotWrite;
    case FtpResult::TimedOut:
        return marker::timedOut;
    case FtpResult::Interrupted:
    case FtpResult::CutOff:
        return marker::cutOff;
    case FtpResult::Refused:
        return marker::refused;
    default:
        return marker::failed;
    }
}

FtpResult upload(net::FtpClient& client, const QString& remotePath, const QString& localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return {FtpResult::LocalFileError, file.errorString()};
    return client.upload(remotePath, file);
}

} // namespace

cFtp::cFtp(const QString& remotePath, const QString& localPath, const QString& host, quint16 port,
           FtpDirection direction)
    : m_host(host), m_port(port), m_direction(direction), m_remotePaths{remotePath}, m_localPaths{localPath}
{
}

cFtp::cFtp(const QStringList& remotePaths, QStringList& localPaths, const QString& host, quint16 port,
           FtpDirection direction)
    : m_host(host), m_port(port), m_direction(direction), m_remotePaths(remotePaths), m_localPaths(localPaths),
      m_markedPaths(&localPaths)
{
}

cFtp::~cFtp() = default;

bool cFtp::Start(const QString& title, QWidget* parent)
{
    m_report = {std::vector<bool>(size_t(m_remotePaths.size()), false)};
    m_report.failed.assign(size_t(m_remotePaths.size()), false);
    m_errorText.clear();
    m_dialog =
        std::make_unique<cFtpProgressDlg>(title, int(m_remotePaths.size()), parent ? parent : keelson::mainWindow());

    FtpResult outcome;
    {
        net::FtpClient client(m_host, m_port, ftpUser, ftpPassword());
        const auto abortLink = QObject::connect(m_dialog.get(), &cFtpProgressDlg::abortRequested, [&] {
            m_report.cancelled = true;
            client.abort();
        });
        m_dialog->showNow();
        outcome = m_markedPaths ? DoMany(client) : DoOne(client);
        QObject::disconnect(abortLink);
    }
    CloseFTPDialog();
    if (!outcome)
        reportFailure(outcome);
    return bool(outcome);
}

void cFtp::CloseFTPDialog()
{
    m_dialog.reset();
}

FtpResult cFtp::DoOne(net::FtpClient& client)
{
    const FtpResult loggedOn = logOn(client);
    return loggedOn ? transfer(client, 0) : loggedOn;
}

FtpResult cFtp::DoMany(net::FtpClient& client)
{
    for (qsizetype index = 0; index < m_remotePaths.size(); ++index)
        mark(index, marker::notTried);
    if (FtpResult loggedOn = logOn(client); !loggedOn) {
        // A recorder that has fallen silent is the reason for every file; a refused log-on leaves them untried.
        if (loggedOn.outcome == FtpResult::TimedOut || loggedOn.outcome == FtpResult::Interrupted)
            for (qsizetype index = 0; index < m_remotePaths.size(); ++index)
                mark(index, markerOf(loggedOn.outcome));
        return loggedOn;
    }

    for (qsizetype index = 0; index < m_remotePaths.size(); ++index) {
        m_dialog->setTotalText(format("Total Progress [%d of %d]", index + 1, m_remotePaths.size()));
        FtpResult result = transfer(client, index);
        const bool missing = result.outcome == FtpResult::Refused && result.text.startsWith(marker::missing);
        if (result)
            mark(index, m_localPaths.value(index));
        else if (missing)
            mark(index, result.text);
        else
            mark(index, markerOf(result.outcome));

        const bool skippable =
            m_direction == FtpDirection::Download && (missing || result.outcome == FtpResult::BadPath);
        if (!result && !skippable)
            return result;
        if (m_direction == FtpDirection::Delete)
            zek::pause(deletePause);
    }
    return {};
}

FtpResult cFtp::logOn(net::FtpClient& client)
{
    m_dialog->setCurrentText("Logging onto IED");
    m_dialog->setTotalText("Total Progress");
    client.onSilence = [this](Milliseconds silence) { m_dialog->setSilence(silence); };
    FtpResult result = client.logOn();
    if (result.outcome == FtpResult::Refused)
        result.outcome = FtpResult::CannotConnect;
    return result;
}

FtpResult cFtp::transfer(net::FtpClient& client, qsizetype index)
{
    const QString& remotePath = m_remotePaths[index];
    m_dialog->setProgress(int(index), 0);
    client.onProgress = [this, index](qint64 transferred, qint64 size) {
        m_dialog->setProgress(int(index),
                              int(size > 0 ? std::min(transferred * wholeFile / size, wholeFile) : wholeFile));
    };
    client.onSilence = [this](Milliseconds silence) { m_dialog->setSilence(silence); };

    FtpResult result;
    switch (m_direction) {
    case FtpDirection::Upload:
        m_dialog->setCurrentText("Sending " + remotePath);
        result = upload(client, remotePath, m_localPaths.value(index));
        break;
    case FtpDirection::Download:
        m_dialog->setCurrentText("Retrieving " + remotePath);
        result = download(client, remotePath, m_localPaths.value(index));
        break;
    case FtpDirection::Delete:
        m_dialog->setCurrentText("Deleting " + remotePath);
        result = client.remove(remotePath);
        break;
    }
    if (result.outcome == FtpResult::LocalFileError)
        m_failedLocalPath = m_localPaths.value(index);
    m_report.done[size_t(index)] = bool(result);
    m_report.failed[size_t(index)] = !result && !m_report.cancelled;
    return result;
}

void cFtp::reportFailure(const FtpResult& failure)
{
    m_errorText = failure.text;
    m_report.timedOut = failure.outcome == FtpResult::TimedOut;
    m_report.interrupted = failure.outcome == FtpResult::Interrupted || m_report.timedOut;
    if (failure.outcome == FtpResult::Aborted)
        return;

    const bool refused = failure.outcome == FtpResult::Refused;
    const Report report = m_report.interrupted && m_linkLossAsked ? Report::Log : Report::LogAndShow;
    QString text;
    if (m_report.timedOut)
        text = "FTP Error : the IED stopped answering";
    else if (m_report.interrupted)
        text = "FTP Error : transfer interrupted";
    else if (failure.outcome == FtpResult::LocalFileError)
        text = format("Unable to write to local file %s\n%s", m_failedLocalPath, m_errorText);
    else if (failure.outcome == FtpResult::CannotConnect || (refused && m_errorText.startsWith("500")))
        text = format(m_markedPaths ? "Ftp Failed: %s\n" : "FTP Error\n%s", m_errorText);
    else
        text = format(refused ? "FTP Protocol Error\n%s" : "FTP Failed\n%s", m_errorText);
    reportText(text, report);
}

void cFtp::mark(qsizetype index, const QString& text)
{
    if (index < m_markedPaths->size())
        (*m_markedPaths)[index] = text;
}

} // namespace zek::linkwell
