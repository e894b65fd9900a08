#include "platform/net/ftp_client.h"

#include "platform/core/text.h"
#include "platform/core/wait.h"

#include <QElapsedTimer>
#include <QFileDevice>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>

namespace zek::net {

namespace {

constexpr Milliseconds connectTimeout = 20s;
/// As long as the recorder is given to answer a message.
constexpr Milliseconds silenceTimeout = 20s;
constexpr Milliseconds logOffTimeout = 2s;
constexpr Milliseconds pollInterval = 20ms;

long wholeSeconds(Milliseconds duration)
{
    return std::chrono::ceil<std::chrono::seconds>(scaled(duration)).count();
}

bool isUsablePath(const QString& path)
{
    const bool hasControl = std::ranges::any_of(path, [](QChar character) { return character < u' '; });
    return !path.isEmpty() && !path.endsWith('/') && !hasControl;
}

/// libcurl blocks, so it works on a thread. `waitFor` gets the test for the end of the work.
void runAside(const std::function<void()>& work, const std::function<void(const std::function<bool()>&)>& waitFor)
{
    bool finished = false;
    QObject receiver;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &receiver, [&] { finished = true; });
    thread->start();
    waitFor([&] { return finished; });
    thread->wait();
}

} // namespace

/// What libcurl's callbacks share with the caller's thread.
struct FtpClient::Session {
    CURL* curl = nullptr;
    CURLM* driver = nullptr; ///< Keeps the control connection from one operation to the next.
    QByteArray baseUrl;
    QFileDevice* file = nullptr;
    QByteArray lastReply;
    std::atomic<qint64> transferred = 0;
    std::atomic<qint64> size = 0;
    std::atomic<bool> aborted = false;
    /// The server has sent and taken nothing for `silenceTimeout`.
    std::atomic<bool> silent = false;
    std::mutex socketsMutex;
    std::set<curl_socket_t> sockets;

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(curl, option, value);
    }

    /// `curl_easy_perform` with a shorter poll: libcurl sleeps through a whole one, there a second, whenever the server
    /// answers PASV before it has begun to wait.
    CURLcode run()
    {
        CURLMcode state = curl_multi_add_handle(driver, curl);
        for (int running = 1; state == CURLM_OK && running > 0;) {
            state = curl_multi_perform(driver, &running);
            if (state == CURLM_OK && running > 0)
                state = curl_multi_poll(driver, nullptr, 0, int(pollInterval.count()), nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(driver, &queued);
        const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        curl_multi_remove_handle(driver, curl);
        return code;
    }

    void close()
    {
        curl_multi_cleanup(driver);
        curl_easy_cleanup(curl);
    }

    /// Wakes libcurl from any wait on the network.
    void breakConnections()
    {
        const std::lock_guard lock(socketsMutex);
        for (const curl_socket_t socket : sockets)
            ::shutdown(socket, SHUT_RDWR);
    }

    static curl_socket_t openSocket(Session* self, curlsocktype, curl_sockaddr* address)
    {
        const std::lock_guard lock(self->socketsMutex);
        if (self->aborted || self->silent)
            return CURL_SOCKET_BAD;
        const int socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket >= 0)
            self->sockets.insert(socket);
        return socket;
    }

    static int closeSocket(Session* self, curl_socket_t socket)
    {
        const std::lock_guard lock(self->socketsMutex);
        self->sockets.erase(socket);
        return ::close(socket);
    }

    static size_t takeReply(char* bytes, size_t, size_t count, Session* self)
    {
        const QByteArray line = QByteArray(bytes, qsizetype(count)).trimmed();
        if (line.startsWith("150") && line.contains('(') && self->size == 0)
            self->size = leadingInt64(fromAnsi(line.mid(line.lastIndexOf('(') + 1)));
        // The farewell that follows a failure must not hide its reason.
        if (!line.startsWith("221"))
            self->lastReply = line;
        return count;
    }

    static size_t writeFile(char* bytes, size_t, size_t count, Session* self)
    {
        if (self->file && self->file->write(bytes, qint64(count)) != qint64(count))
            return 0;
        self->transferred += qint64(count);
        return count;
    }

    static size_t readFile(char* bytes, size_t, size_t count, Session* self)
    {
        const qint64 read = self->file->read(bytes, qint64(count));
        if (read < 0)
            return CURL_READFUNC_ABORT;
        self->transferred += read;
        return size_t(read);
    }
};

FtpClient::FtpClient(const QString& host, quint16 port, const QString& user, const QString& password)
    : m_session(std::make_unique<Session>())
{
    Session& session = *m_session;
    session.curl = curl_easy_init();
    session.driver = curl_multi_init();
    session.baseUrl = "ftp://" + QUrl::toPercentEncoding(host) + ':' + QByteArray::number(port) + '/';
    session.set(CURLOPT_USERNAME, toAnsi(user).constData());
    session.set(CURLOPT_PASSWORD, toAnsi(password).constData());
    session.set(CURLOPT_PROXY, "");
    session.set(CURLOPT_NOSIGNAL, 1L);
    // Recorders know only the plain commands: no EPSV, no CWD and no SIZE.
    session.set(CURLOPT_FTP_USE_EPSV, 0L);
    session.set(CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    session.set(CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    session.set(CURLOPT_CONNECTTIMEOUT, wholeSeconds(connectTimeout));
    session.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, wholeSeconds(silenceTimeout));
    session.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    session.set(CURLOPT_LOW_SPEED_TIME, wholeSeconds(silenceTimeout));
    session.set(CURLOPT_OPENSOCKETFUNCTION, &Session::openSocket);
    session.set(CURLOPT_CLOSESOCKETFUNCTION, &Session::closeSocket);
    session.set(CURLOPT_HEADERFUNCTION, &Session::takeReply);
    session.set(CURLOPT_WRITEFUNCTION, &Session::writeFile);
    session.set(CURLOPT_READFUNCTION, &Session::readFile);
    for (const CURLoption option :
         {CURLOPT_OPENSOCKETDATA, CURLOPT_CLOSESOCKETDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_READDATA})
        session.set(option, &session);
}

FtpClient::~FtpClient()
{
    runAside([this] { m_session->close(); },
             [this](const auto& finished) {
                 if (!waitUntil(finished, logOffTimeout))
                     m_session->breakConnections();
             });
}

FtpResult FtpClient::logOn()
{
    m_session->set(CURLOPT_NOBODY, 1L);
    const auto restore = qScopeGuard([this] { m_session->set(CURLOPT_NOBODY, 0L); });
    return perform({});
}

FtpResult FtpClient::download(const QString& remotePath, QFileDevice& file)
{
    if (!isUsablePath(remotePath))
        return {FtpResult::BadPath, "Invalid remote file name"};
    m_session->file = &file;
    m_session->size = 0;
    const FtpResult result = perform(remotePath);
    if (result && m_session->transferred < m_session->size)
        return {FtpResult::Failed, "The file is shorter than the server announced"};
    return result;
}

FtpResult FtpClient::upload(const QString& remotePath, QFileDevice& file)
{
    if (!isUsablePath(remotePath))
        return {FtpResult::BadPath, "Invalid remote file name"};
    m_session->file = &file;
    m_session->size = file.size();
    m_session->set(CURLOPT_UPLOAD, 1L);
    const auto restore = qScopeGuard([this] { m_session->set(CURLOPT_UPLOAD, 0L); });
    return perform(remotePath);
}

FtpResult FtpClient::remove(const QString& remotePath)
{
    if (!isUsablePath(remotePath))
        return {FtpResult::BadPath, "Invalid remote file name"};
    QByteArray line = "DELE " + toAnsi(remotePath);
    curl_slist command{line.data(), nullptr};
    m_session->set(CURLOPT_QUOTE, &command);
    const auto restore = qScopeGuard([this] { m_session->set(CURLOPT_QUOTE, static_cast<curl_slist*>(nullptr)); });
    return logOn();
}

void FtpClient::abort()
{
    m_session->aborted = true;
    m_session->breakConnections();
}

FtpResult FtpClient::perform(const QString& remotePath)
{
    Session& session = *m_session;
    const auto giveFileBack = qScopeGuard([&] { session.file = nullptr; });
    if (session.aborted)
        return {FtpResult::Aborted, {}};
    if (session.silent)
        return {FtpResult::TimedOut, "The server did not answer"};
    session.set(CURLOPT_URL, QByteArray(session.baseUrl + toAnsi(remotePath).toPercentEncoding()).constData());
    session.lastReply.clear();
    session.transferred = 0;

    CURLcode code = CURLE_OK;
    qint64 reported = 0;
    QElapsedTimer sinceLastByte;
    sinceLastByte.start();
    const auto work = [&] {
        code = session.run();
        // A server confirms a file once it has queued the last byte, and a connection that `abort` has broken reads
        // as one that has ended: together they would make half a file look whole.
        if (session.aborted && session.file && session.file->isWritable())
            code = CURLE_ABORTED_BY_CALLBACK;
        else if (session.silent)
            code = CURLE_OPERATION_TIMEDOUT;
    };
    runAside(work, [&](const auto& finished) {
        const auto reportUntilFinished = [&] {
            if (session.transferred != reported) {
                reported = session.transferred;
                sinceLastByte.restart();
                if (onProgress)
                    onProgress(reported, session.size);
            }
            const Milliseconds silence = onSuiteClock(Milliseconds(sinceLastByte.elapsed()));
            if (onSilence)
                onSilence(silence);
            // libcurl's own limits would each run out in turn, as it waits for the data, then for the reply.
            if (silence >= silenceTimeout && !session.silent.exchange(true))
                session.breakConnections();
            return finished();
        };
        waitUntil(reportUntilFinished, noTimeout);
    });
    return judge(code);
}

FtpResult FtpClient::judge(int curlCode) const
{
    const Session& session = *m_session;
    if (curlCode == CURLE_OK)
        return {};
    if (session.aborted)
        return {FtpResult::Aborted, {}};
    if (session.silent)
        return {FtpResult::TimedOut, "The server did not answer"};
    if (session.file && session.file->error() != QFileDevice::NoError)
        return {FtpResult::LocalFileError, session.file->errorString()};
    // The server's own word that it has closed the data connection.
    if (session.lastReply.startsWith("426"))
        return {FtpResult::CutOff, fromAnsi(session.lastReply)};
    if (session.lastReply.startsWith('4') || session.lastReply.startsWith('5'))
        return {FtpResult::Refused, fromAnsi(session.lastReply)};

    const QString text = curl_easy_strerror(CURLcode(curlCode));
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {FtpResult::CannotConnect, text};
    case CURLE_OPERATION_TIMEDOUT:
        return {FtpResult::TimedOut, text};
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return {FtpResult::Interrupted, text};
    default:
        return {FtpResult::Failed, text};
    }
}

} // namespace zek::net
