// The generic error handler: logs, shows and throws one error as its flags say.
#pragma once

#include "error_handler/error_codes.h"
#include "error_handler/message_format.h"
#include "error_handler/zek_exception.h"

#include <QString>

#include <vector>

namespace zek::mishap {

/// A value for the stack. An error that is set and not yet handled is handled by the destructor,
/// which therefore throws when the error's throw flag is set, unless an exception is already under
/// way. A log that cannot be written never stops a report that is only shown or only logged: a box
/// shows the error with the log's failure beside it, and an error that is only logged goes without
/// its entry, the user learning once a run for each log that it cannot be written. An error that is
/// to be thrown throws `LogFailure` instead, whose text tells the error and then the log's failure.
class cMishap {
public:
    /// The log lies in the user's documents folder.
    explicit cMishap(const QString& logFileName);
    /// Stores the error without a text and without handling it.
    cMishap(const QString& logFileName, std::uint8_t module, std::uint8_t number, bool log, bool throws, bool display);
    cMishap(const cMishap&) = default;
    cMishap& operator=(const cMishap&) = default;
    virtual ~cMishap() noexcept(false);

    /// Stores the error and looks its text up; does not handle it. After a handled error the handler
    /// stays handled, so the destructor leaves the new one alone.
    void SetError(std::uint8_t module, std::uint8_t number, bool log, bool throws, bool display);

    /// Replaces the text, then handles the error. Pass outside text as an argument, never as `format`.
    template <typename... Arguments>
    void SetErrorString(const QString& format, const Arguments&... arguments)
    {
        handleWithText(format, {MessageArgument(arguments)...});
    }

    /// Fills the placeholders of the present text, then handles the error.
    template <typename... Arguments>
    void AddErrorArgs([[maybe_unused]] int count, const Arguments&... arguments)
    {
        handleWithText(m_text, {MessageArgument(arguments)...});
    }

    QString GetErrorString() const { return m_text; }
    std::uint8_t GetModulet() const { return m_module; }
    std::uint8_t GetErrort() const { return m_number; }
    std::uint16_t GetStatust() const { return makeStatus(m_module, m_number); }

protected:
    virtual void LogError();
    virtual void DisplayError();
    virtual void ThrowError();
    virtual void FindString();
    /// Logs, displays and throws, in this order.
    virtual void HandleError();

    /// For destructors: each class calls it while its own overrides are still in force.
    void handlePendingError();

    QString logPath() const;
    /// The part of a log entry that every kind of log has.
    QByteArray timeAndText() const;
    void setText(const QString& text);

private:
    void SetFilename(const QString& fileName) { m_logFileName = fileName; }
    /// Whoever asked only for an entry in the log is not stopped by a log that cannot take it.
    void logOnly();
    /// Whoever asked for an exception gets, when the log fails, a failure that tells the error.
    void logOrStop();
    /// Whoever asked for a box gets it all the same: this tells the log's failure, or is empty.
    QString logOrNotice();
    void handleWithText(const QString& format, const std::vector<MessageArgument>& arguments);

    QString m_text;
    QString m_logFileName;
    std::uint8_t m_module = 0;
    std::uint8_t m_number = 0;
    bool m_log = false;
    bool m_throw = false;
    bool m_display = false;
    bool m_handled = false;
};

} // namespace zek::mishap
