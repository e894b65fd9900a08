// demo_console: runs the console against a simulated recorder, in a scratch profile that is removed afterwards.
#include "comm_server/command_port.h"
#include "console_framework/core/ied_def.h"
#include "platform/core/desktop.h"
#include "platform/core/wait.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"
#include "support/configuration/configuration_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <stdexcept>

using namespace zek;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void setVariable(const char* name, const QString& value)
{
    qputenv(name, QFile::encodeName(value));
}

/// The display's own files are looked for in the folders that are about to move.
void keepDisplayReachable()
{
    if (qEnvironmentVariableIsEmpty("XAUTHORITY"))
        setVariable("XAUTHORITY", QDir::home().filePath(".Xauthority"));
    if (const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY"); !socket.isEmpty())
        setVariable("WAYLAND_DISPLAY", QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absoluteFilePath(socket));
}

void useScratchProfile(const QDir& root)
{
    constexpr std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"}, {"XDG_CONFIG_DIRS", "machine"},
        {"XDG_DATA_HOME", "share"}, {"XDG_CACHE_HOME", "cache"},   {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, name] : folders) {
        root.mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setVariable(variable, root.filePath(name));
    }
}

void useFreePorts()
{
    // All are held until the last is chosen, so that they differ.
    std::vector<std::unique_ptr<QTcpServer>> probes;
    for (const char* variable : {"ZEK_SKIFFER_PORT", "ZEK_DEVICE_PORT", "ZEK_FTP_PORT"}) {
        QTcpServer& probe = *probes.emplace_back(std::make_unique<QTcpServer>());
        if (!probe.listen(QHostAddress::LocalHost))
            throw std::runtime_error("there is no free port");
        setVariable(variable, QString::number(probe.serverPort()));
    }
}

/// Of the sample records, a recorder holds only its own faults, swings and continuous recordings.
void makeRecords(QDir folder)
{
    if (QProcess::execute(siblingProgram("make_records"), {folder.path()}) != 0)
        throw std::runtime_error("the sample records could not be made");
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.startsWith("fault") && !name.startsWith("swing") && !name.startsWith("continuous"))
            folder.remove(name);
    }
}

void defineRecorder()
{
    keelson::cIEDDef device;
    device.name = "Recorder 1";
    device.comments = "Simulated";
    device.generation = keelson::R3With36Channels;
    device.linkType = keelson::NetworkLink;
    device.ipAddress = net::parseAddress(net::loopback).value();
    const keelson::cIEDDef::Folders folders = device.GetDefaultDirNames().value();
    device.recordsFolder = folders.records;
    device.configsFolder = folders.configs;
    if (!QDir().mkpath(folders.records) || !QDir().mkpath(folders.configs) || !device.WriteToRegistry())
        throw std::runtime_error("the recorder could not be put in the device list");
}

/// The settings in use on the recorder: one line of three-phase voltages and currents, with what is made of them.
QString writeSettings(const QString& path)
{
    const QByteArray settings = test::lineSettings();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        throw std::runtime_error("the recorder's settings could not be written");
    return path;
}

int runConsole(const QString& recordsFolder, const QString& settings)
{
    // Under --control the recorder ends with its standard input, and so never outlives this program.
    QProcess recorder;
    recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder.start(siblingProgram("sim_recorder"), {"--records", recordsFolder, "--settings", settings, "--control"});
    while (!recorder.canReadLine()) {
        if (!recorder.waitForReadyRead())
            throw std::runtime_error("the simulated recorder did not start");
    }
    std::printf("%sPress Connect, then double-click Records.\n", recorder.readAll().constData());
    std::fflush(stdout);

    QProcess console;
    console.setProcessChannelMode(QProcess::ForwardedChannels);
    console.start(siblingProgram("Bridgedeck"), {});
    waitUntil([&] { return interrupted || console.state() == QProcess::NotRunning; }, noTimeout);
    console.terminate();
    console.waitForFinished();

    skiffer::cCommandPort::stopServer();
    recorder.closeWriteChannel();
    recorder.waitForFinished();
    const bool endedWell = console.error() == QProcess::UnknownError && console.exitCode() == 0;
    return interrupted || endedWell ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });

    try {
        const QTemporaryDir scratch(QDir::temp().filePath("zek-demo-XXXXXX"));
        if (!scratch.isValid())
            throw std::runtime_error("there is no room for a scratch profile");
        keepDisplayReachable();
        useScratchProfile(scratch.path());
        useFreePorts();
        makeRecords(scratch.filePath("recorder"));
        defineRecorder();
        return runConsole(scratch.filePath("recorder"), writeSettings(scratch.filePath("settings.vcs")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo_console: %s\n", error.what());
        return 1;
    }
}
