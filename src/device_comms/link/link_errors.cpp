#include "device_comms/link/link_errors.h"

#include "error_handler/bridgedeck_mishap.h"

namespace zek::linkwell {

namespace {

void setError(mishap::cBridgedeckMishap& handler, std::uint8_t number, Report how)
{
    const bool log = how != Report::Show;
    const bool display = how != Report::Log;
    handler.SetError(mishap::CommunicationsModule, number, log, /*throws=*/false, display);
}

} // namespace

void reportError(std::uint8_t number, Report how, const std::optional<QString>& argument)
{
    mishap::cBridgedeckMishap handler;
    setError(handler, number, how);
    if (argument)
        handler.AddErrorArgs(1, *argument);
}

void reportText(const QString& text, Report how)
{
    mishap::cBridgedeckMishap handler;
    setError(handler, mishap::general_error::OwnText, how);
    handler.SetErrorString("%s", text);
}

void reportUnusableServer(const std::error_code& cause)
{
    static bool shown = false;
    reportText("Skiffer cannot serve you, and no recorder can be reached: it cannot tell your programs from other "
               "users', as " +
                   QString::fromStdString(cause.message()),
               shown ? Report::Log : Report::LogAndShow);
    shown = true;
}

} // namespace zek::linkwell
