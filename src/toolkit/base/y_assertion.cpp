#include "toolkit/base/y_assertion.h"

#include "toolkit/base/y_exception.h"

namespace zek {

const YRuntimeAssert YRuntimeAssert::value;

void YAssertion::isValid(bool ok) const
{
    if (!ok)
        throw YException("Assertion failed", m_message.isEmpty() ? "Unknown return exception" : m_message);
}

void YRuntimeAssert::operator=(int result) const
{
    if (result == -1)
        throw YException("System Error", "Non-zero return value");
}

} // namespace zek
