#include "toolkit/base/y_exception.h"

#include "platform/core/prompts.h"

#include <utility>

namespace zek {

YException::YException(QString title, QString message, std::exception_ptr cause)
    : m_title(std::move(title)), m_message(std::move(message)), m_cause(std::move(cause)),
      m_what(GetErrorMessage().toUtf8())
{
}

QString YException::GetErrorMessage() const
{
    return m_title + ":\n" + m_message;
}

QString YException::getDetails() const
{
    if (!m_cause)
        return GetErrorMessage();

    const QString lead = GetErrorMessage() + "\nThis is caused by...\n";
    try {
        std::rethrow_exception(m_cause);
    } catch (const YException& cause) {
        return lead + cause.getDetails();
    } catch (const std::exception& cause) {
        return lead + QString::fromUtf8(cause.what());
    }
}

YException YException::rootCause() const
{
    if (!m_cause)
        return *this;
    try {
        std::rethrow_exception(m_cause);
    } catch (const YException& cause) {
        return cause.rootCause();
    } catch (const std::exception&) {
        return *this;
    }
}

void YException::ReportError() const
{
    prompts::Message report;
    report.caption = m_title;
    report.text = m_message;
    report.icon = prompts::Icon::Error;
    if (hasCause())
        report.details = getDetails();
    prompts::beep();
    prompts::show(report);
}

bool reportExceptions(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const YException& error) {
        error.ReportError();
    } catch (const std::exception& error) {
        YException("Exception", QString::fromUtf8(error.what())).ReportError();
    }
    return false;
}

} // namespace zek
