// The fixed texts of the console's errors, and the captions of their boxes.
#pragma once

#include <cstdint>
#include <span>

namespace zek::mishap {

struct sErrorStrings {
    std::uint8_t code;
    const char* text;
};

struct MessageTable {
    std::span<const sErrorStrings> entries;
    const char* defaultText;
};

/// The table that holds the error; null for a module that has none.
const MessageTable* messageTableFor(std::uint8_t module, std::uint8_t number);

/// The captions, by module.
const MessageTable& captionTable();

} // namespace zek::mishap
