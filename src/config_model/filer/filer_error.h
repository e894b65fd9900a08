// The results of reading and writing a settings file.
#pragma once

namespace zek::voran {

enum class eFilerError {
    None = 0,
    CannotOpen = 1, ///< Also every failure to write.
    CannotRead = 2, ///< Unreadable, or not in the format.
    CannotWrite = 3,
    BadCheckWord = 4,
};

} // namespace zek::voran
