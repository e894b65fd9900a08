// Turns a failed request of the record library into an exception.
#pragma once

#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "toolkit/base/y_exception.h"

namespace zek::portico {

class CRecordGuard {
public:
    explicit CRecordGuard(orsel::cGenericRecord& record) : m_record(record) {}

    orsel::cGenericRecord* operator->() const { return &m_record; }

    template <typename T>
    T Check(std::optional<T> result) const
    {
        if (!result) {
            throw YException("CRecord Assertion Failure.",
                             format("The CRecord request failed. Message: '%s'", m_record.Error()));
        }
        return std::move(*result);
    }

private:
    orsel::cGenericRecord& m_record;
};

} // namespace zek::portico
