#include "error_handler/mishap.h"

#include "error_handler/error_log.h"
#include "platform/core/bytes.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QDateTime>
#include <QSet>

#include <exception>
#include <mutex>
#include <utility>

namespace zek::mishap {

cMishap::cMishap(const QString& logFileName)
{
    SetFilename(logFileName);
}

cMishap::cMishap(const QString& logFileName, std::uint8_t module, std::uint8_t number, bool log, bool throws,
                 bool display)
    : m_module(module), m_number(number), m_log(log), m_throw(throws), m_display(display)
{
    SetFilename(logFileName);
}

cMishap::~cMishap() noexcept(false)
{
    handlePendingError();
}

void cMishap::SetError(std::uint8_t module, std::uint8_t number, bool log, bool throws, bool display)
{
    m_module = module;
    m_number = number;
    m_log = log;
    m_throw = throws;
    m_display = display;
    // A handled error stays handled: only `SetErrorString` or `AddErrorArgs` handles the new one.
    FindString();
}

void cMishap::LogError()
{
    const QByteArray entry = timeAndText();
    const cErrorLog log(logPath(), int(entry.size()));
    log.setCapacity(cErrorLog::maxCapacity);
    log.Append(entry);
}

void cMishap::DisplayError()
{
    prompts::warn(m_text);
}

void cMishap::ThrowError()
{
    throw cZEKexception(m_text, GetStatust());
}

void cMishap::FindString()
{
    setText(format("Unknown error module %d number %d", int(m_module), int(m_number)));
}

void cMishap::HandleError()
{
    m_handled = true;
    QString notice;
    if (m_log && !m_display && !m_throw)
        logOnly();
    else if (m_log && m_throw)
        logOrStop();
    else if (m_log)
        notice = logOrNotice();
    if (m_display && notice.isEmpty()) {
        DisplayError();
    } else if (m_display) {
        // The box tells the log's failure beside the error, and the caller goes on as with a log that took it.
        const QString text = std::exchange(m_text, m_text.isEmpty() ? notice : m_text + "\n\n" + notice);
        DisplayError();
        m_text = text;
    }
    if (m_throw)
        ThrowError();
}

void cMishap::logOnly()
{
    try {
        LogError();
    } catch (const LogFailure& failure) {
        static std::mutex toldLock;
        static QSet<QString> told;
        // Told where it can be seen: a silenced caller would swallow it.
        if (prompts::isSilenced())
            return;
        {
            const std::scoped_lock lock(toldLock);
            if (told.contains(logPath()))
                return;
            told.insert(logPath());
        }
        prompts::warn(QString::fromUtf8(failure.what()));
    }
}

QString cMishap::logOrNotice()
{
    try {
        LogError();
    } catch (const LogFailure& failure) {
        return LogFailure::describe(failure.path());
    }
    return {};
}

void cMishap::logOrStop()
{
    try {
        LogError();
    } catch (const LogFailure& failure) {
        // This error's box and exception do not come: whoever shows the failure tells the error with it.
        throw LogFailure(failure.path(), m_text);
    }
}

void cMishap::handlePendingError()
{
    if (m_handled)
        return;
    if (std::uncaught_exceptions() == 0) {
        HandleError();
        return;
    }
    // Nothing may leave a destructor while another exception is under way.
    m_throw = false;
    try {
        HandleError();
    } catch (const LogFailure&) {
    }
}

QString cMishap::logPath() const
{
    return joinPath(documentsFolder(), m_logFileName);
}

QByteArray cMishap::timeAndText() const
{
    return ByteWriter().u32(std::uint32_t(QDateTime::currentSecsSinceEpoch())).text(m_text, cErrorLog::textSize).take();
}

void cMishap::setText(const QString& text)
{
    m_text = text.left(cErrorLog::textSize - 1);
}

void cMishap::handleWithText(const QString& format, const std::vector<MessageArgument>& arguments)
{
    setText(formatMessage(format, arguments));
    HandleError();
}

} // namespace zek::mishap
