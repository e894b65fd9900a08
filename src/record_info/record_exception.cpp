#include "record_info/record_exception.h"

#include "platform/core/text.h"
#include "record_file/generic_record.h"

namespace zek::brevet {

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
