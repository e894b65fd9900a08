// A few questions about the machine.
#pragma once

#include <QString>

#include <cstdint>

namespace zek {

class YSystem {
public:
    /// Milliseconds since the system started.
    static std::int64_t currentTimeMillis();
    /// The family of the operating system, such as "linux".
    static QString getName();
    static QString getUserName();
    static QString getComputerName();
    /// The cursor of a name such as "HAND_OPEN" or "HORZ_APERTURE"; the arrow for an unknown name.
    static Qt::CursorShape loadCursor(const QString& name);
    [[noreturn]] static void exit(int code);
};

} // namespace zek
