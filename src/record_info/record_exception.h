// The facade's exception, and the guard that turns a failure of the record library into one.
#pragma once

#include "toolkit/base/y_exception.h"

#include <optional>

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

/// `ReportError` shows the message under the title, with the chain of causes behind "More...".
class CRecordException : public YException {
public:
    using YException::YException;

    /// Without a cause "More..." is there but disabled.
    void ReportError() const override;
    /// The title and message of each record exception of the chain, and of at most one other cause, which is
    /// headed "Library Exception:" and ends the chain.
    QString chainText() const;
};

class CRecordAssert {
public:
    /// Throws when there is no record.
    explicit CRecordAssert(orsel::cGenericRecord* record);

    orsel::cGenericRecord* operator->() const { return m_record; }

    /// Throws with the record's error text unless all is well.
    void isValid(bool ok) const;
    /// The result of a call that must succeed: `guard(guard->GetId())`.
    template <typename T>
    T operator()(std::optional<T> result) const
    {
        isValid(result.has_value());
        return std::move(*result);
    }

private:
    orsel::cGenericRecord* m_record;
};

/// Runs a query of a record that is known to exist; a failure is reported to the user and gives nothing.
template <typename Query>
auto reportingFailure(Query query) -> std::optional<decltype(query())>
{
    try {
        return query();
    } catch (const CRecordException& failure) {
        failure.ReportError();
        return std::nullopt;
    }
}

} // namespace zek::brevet
