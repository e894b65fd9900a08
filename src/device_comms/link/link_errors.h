// Hands this library's errors to the error handler.
#pragma once

#include "error_handler/error_codes.h"

#include <QString>

#include <optional>
#include <system_error>

namespace zek::linkwell {

enum class Report { Log, Show, LogAndShow };

/// An error of the communications module; `argument` fills the placeholder of its text, if that has one.
void reportError(std::uint8_t number, Report how, const std::optional<QString>& argument = std::nullopt);
void reportText(const QString& text, Report how);
/// Skiffer cannot tell the user's programs from other users' (`net::peerLookupFailure`), so none can serve them.
/// Logged each time, and shown the first time in the process only.
void reportUnusableServer(const std::error_code& cause);

} // namespace zek::linkwell
