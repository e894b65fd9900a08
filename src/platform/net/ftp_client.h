// An FTP session in passive, binary mode, whose operations wait in the event loop.
#pragma once

#include "platform/core/wait.h"

#include <QString>

#include <functional>
#include <memory>

class QFileDevice;

namespace zek::net {

struct FtpResult {
    enum Outcome {
        /// The server has confirmed the end.
        Done,
        /// The server has said no; `text` is its reply.
        Refused,
        Aborted,
        /// The connection has broken.
        Interrupted,
        /// The server has fallen silent, or never answered.
        TimedOut,
        /// The server has ended the file's data connection before its end.
        CutOff,
        CannotConnect,
        LocalFileError,
        /// The path cannot be put into a command.
        BadPath,
        Failed,
    };

    Outcome outcome = Done;
    QString text;

    explicit operator bool() const { return outcome == Done; }
};

/// Paths go to the server as they are, without a change of folder. Destroying the client logs off.
class FtpClient {
public:
    FtpClient(const QString& host, quint16 port, const QString& user, const QString& password);
    ~FtpClient();

    FtpResult logOn();
    /// The file must be open, and is the client's until the call returns.
    FtpResult download(const QString& remotePath, QFileDevice& file);
    FtpResult upload(const QString& remotePath, QFileDevice& file);
    FtpResult remove(const QString& remotePath);
    /// Ends the running operation and fails all later ones.
    void abort();

    /// Called on the caller's thread while a file moves; `size` is 0 when the server has not announced it.
    std::function<void(qint64 transferred, qint64 size)> onProgress;
    /// Called on the caller's thread every few tens of milliseconds while an operation runs, with the time since it
    /// began or a byte last moved.
    std::function<void(Milliseconds silence)> onSilence;

private:
    struct Session;

    FtpResult perform(const QString& remotePath);
    FtpResult judge(int curlCode) const;

    std::unique_ptr<Session> m_session;
};

} // namespace zek::net
