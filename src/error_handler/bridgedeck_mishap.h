// The console's error handler: message tables, captioned boxes and the shared error log.
#pragma once

#include "error_handler/message_tables.h"
#include "error_handler/mishap.h"

namespace zek::mishap {

class cBridgedeckMishap : public cMishap {
public:
    /// No error set.
    cBridgedeckMishap();
    /// Raises the error at once; with `throws` the constructor throws `cZEKexception`.
    cBridgedeckMishap(std::uint8_t module, std::uint8_t number, bool log, bool throws, bool display);
    /// Sets the number of entries that the log keeps: 1 to 100, anything else means 100.
    /// Throws `LogFailure` when the log cannot be rewritten.
    explicit cBridgedeckMishap(long capacity);
    cBridgedeckMishap(const cBridgedeckMishap&) = default;
    cBridgedeckMishap& operator=(const cBridgedeckMishap&) = default;
    ~cBridgedeckMishap() noexcept(false) override;

protected:
    void LogError() override;
    void DisplayError() override;
    void FindString() override;

    /// The text of `code` in the table, or the table's default text.
    static QString GetString(std::uint8_t code, const MessageTable& table);
};

} // namespace zek::mishap
