// Routes towards the network behind a dial-up link.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace zek::net {

/// Addresses have their first octet in the most significant byte.
QString formatAddress(std::uint32_t address);
/// Nothing unless the text is four numbers from 0 to 255 with dots between them.
std::optional<std::uint32_t> parseAddress(const QString& text);

/// Sends a network's traffic out through the interface that has `localAddress`. A route that exists is no failure.
bool addRoute(std::uint32_t network, std::uint32_t mask, std::uint32_t localAddress);

struct RouteCommandResult {
    int exitCode = -1; ///< -1 when the command could not be run.
    QString errors;
};
/// Runs `ip` with these arguments.
using RouteRunner = std::function<RouteCommandResult(const QStringList& arguments)>;
/// An empty runner brings the real one back.
void setRouteRunner(RouteRunner runner);

} // namespace zek::net
