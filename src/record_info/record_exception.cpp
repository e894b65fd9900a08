#include "record_info/record_exception.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"

namespace zek::brevet {

namespace {

/// As much of another library's message as the report shows.
constexpr qsizetype longestLibraryMessage = 255;

struct ChainLink {
    QString text;
    std::exception_ptr next; ///< only after a record exception
};

ChainLink linkOf(const std::exception_ptr& cause)
{
    const auto fromLibrary = [](const QString& message) {
        return ChainLink{"Library Exception:\n" + message.left(longestLibraryMessage), nullptr};
    };
    try {
        std::rethrow_exception(cause);
    } catch (const CRecordException& record) {
        return {record.GetErrorMessage(), record.getCause()};
    } catch (const YException& other) {
        return fromLibrary(other.GetErrorMessage());
    } catch (const std::exception& other) {
        return fromLibrary(QString::fromUtf8(other.what()));
    } catch (...) {
        return fromLibrary({});
    }
}

} // namespace

QString CRecordException::chainText() const
{
    QString text = GetErrorMessage();
    for (std::exception_ptr cause = getCause(); cause;) {
        ChainLink link = linkOf(cause);
        text += "\nThis is caused by...\n" + link.text;
        cause = std::move(link.next);
    }
    return text;
}

void CRecordException::ReportError() const
{
    prompts::Message report;
    report.caption = getTitle();
    report.text = getMessage();
    report.icon = prompts::Icon::Error;
    report.details = chainText();
    report.canShowDetails = hasCause();
    prompts::beep();
    prompts::show(report);
}

CRecordAssert::CRecordAssert(orsel::cGenericRecord* record) : m_record(record)
{
    if (!record)
        throw CRecordException("Record Failure", "NULL Record pointer");
}

void CRecordAssert::isValid(bool ok) const
{
    if (ok)
        return;
    const bool hasReason = m_record->errorCode() != orsel::RecordError::None;
    throw CRecordException("Record Exception",
                           format(" Record -> '%s'", hasReason ? m_record->Error() : "Error in reading record data"));
}

} // namespace zek::brevet
