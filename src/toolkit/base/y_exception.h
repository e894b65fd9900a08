// The toolkit's error: a title, a message and the exception that caused it.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace zek {

/// Thrown by value. To chain one inside a handler, pass `std::current_exception()` as the cause.
class YException : public std::exception {
public:
    YException(QString title, QString message, std::exception_ptr cause = nullptr);

    const QString& getTitle() const { return m_title; }
    const QString& getMessage() const { return m_message; }
    bool hasCause() const { return m_cause != nullptr; }
    std::exception_ptr getCause() const { return m_cause; }

    /// The title, a colon, and the message on the next line.
    QString GetErrorMessage() const;
    /// The error messages of the whole chain of causes, outermost first.
    QString getDetails() const;
    /// The innermost of the chain's own errors: the one that says what went wrong, where the others say what was
    /// being done.
    YException rootCause() const;
    const char* what() const noexcept override { return m_what.constData(); }

    /// Shows the message, with the chain of causes behind "More...", and returns when it is dismissed.
    virtual void ReportError() const;

private:
    QString m_title;
    QString m_message;
    std::exception_ptr m_cause;
    QByteArray m_what;
};

/// Runs `action` and reports whatever it throws, so that nothing escapes into the event loop. False when it threw.
bool reportExceptions(const std::function<void()>& action);

} // namespace zek
