// A few questions about the machine.
#pragma once

#include <QString>

#include <cstdint>

namespace zek {

class YSystem {
public:
    /// Milliseconds since the system started.
    static std::int64_t currentTimeMillis();
    /// The family of the operating system, such as "Linux".
    static QString getName();
    static QString getUserName();
    static QString getComputerName();
    [[noreturn]] static void exit(int code);
};

} // namespace zek
