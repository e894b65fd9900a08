// Checks that raise a toolkit exception when a condition fails.
#pragma once

#include <QString>

#include <utility>

namespace zek {

/// Construct it with the message, then assign the condition.
class YAssertion {
public:
    explicit YAssertion(QString message = {}) : m_message(std::move(message)) {}

    void isValid(bool ok) const;
    void operator=(bool ok) const { isValid(ok); }

private:
    QString m_message;
};

/// Assign the result of a system call to `YRuntimeAssert::value`; -1 throws.
class YRuntimeAssert {
public:
    static const YRuntimeAssert value;

    void operator=(int result) const;
};

} // namespace zek
