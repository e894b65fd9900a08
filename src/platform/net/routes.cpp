#include "platform/net/routes.h"

#include "platform/core/wait.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <bit>

namespace zek::net {

namespace {

RouteRunner replacedRunner;

RouteCommandResult runIp(const QStringList& arguments)
{
    QString program = QStandardPaths::findExecutable("ip");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin"});

    // The caller reads the error text, so it must not be translated.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ended = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s);
    if (!ended || process.error() != QProcess::UnknownError)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

QString formatAddress(std::uint32_t address)
{
    return QString("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

std::optional<std::uint32_t> parseAddress(const QString& text)
{
    static const QRegularExpression dotted(R"(\A(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\z)");
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::uint32_t address = 0;
    for (int part = 1; part <= 4; ++part) {
        const uint octet = match.captured(part).toUInt();
        if (octet > 0xFF)
            return std::nullopt;
        address = address << 8 | octet;
    }
    return address;
}

bool addRoute(std::uint32_t network, std::uint32_t mask, std::uint32_t localAddress)
{
    const QString prefix = formatAddress(network & mask) + '/' + QString::number(std::countl_one(mask));
    const QStringList arguments{"route", "add", prefix, "via", formatAddress(localAddress)};
    const RouteCommandResult result = replacedRunner ? replacedRunner(arguments) : runIp(arguments);
    return result.exitCode == 0 || result.errors.contains("File exists");
}

void setRouteRunner(RouteRunner runner)
{
    replacedRunner = std::move(runner);
}

} // namespace zek::net
