// demo_console: runs the console against a simulated recorder, in a scratch profile that is removed afterwards.
#include "comm_server/command_port.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/desktop.h"
#include "platform/core/registry/registry.h"
#include "platform/core/wait.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"
#include "support/configuration/configuration_builder.h"
#include "support/records/trend_files.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QCoreApplication>
#include <QDateTime>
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
    // All are held until the last is chosen, so that they differ. A port already set is kept.
    std::vector<std::unique_ptr<QTcpServer>> probes;
    for (const char* variable : {"ZEK_SKIFFER_PORT", "ZEK_DEVICE_PORT", "ZEK_FTP_PORT"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            continue;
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
    // The analysis of records and trends is shown to those who ask for it.
    if (!RegistryKey::user(keelson::registry_names::settingsKey).setNumber(keelson::registry_names::canAnalyzeRecs, 1))
        throw std::runtime_error("the analysis could not be switched on");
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

// The trends that the simulated recorder keeps, as it lists them: a day's file is named by its day, the signature
// of its channel, the channel's place and the day's directory; a day's events have the place -1.
constexpr int DaysKept = 3;
constexpr std::uint32_t Day = 86400;
constexpr std::uint16_t FirstSignature = 0x1A00;
constexpr std::uint8_t MadeOnRequest = 0x80;
constexpr std::int16_t Events = -1;

struct TrendedChannel {
    const char* name;
    orsel::Unit unit;
};
constexpr TrendedChannel trendedChannels[] = {
    {"Line 1:Va:Mag", orsel::Unit::Kilovolts},
    {"Line 1:Ia:Mag", orsel::Unit::Amperes},
    {"Bank1 Frequency", orsel::Unit::Hertz},
};

/// The trend limits that a day crossed before `before`, in seconds after its start. The load and the sag in the
/// voltage peak in the evening; the frequency dips a little later each night.
std::vector<std::pair<double, QString>> trendEvents(int day, double before = Day)
{
    const std::vector<std::pair<double, QString>> all = {
        {5400 + 1931.5 * day, "Trend Bank1 Frequency below 59.985 Hz"},
        {5460 + 1931.5 * day, "Trend Bank1 Frequency above 59.985 Hz"},
        {59640.25, "Trend Line 1:Ia:Mag above 600 A"},
        {62640.5, "Trend Line 1:Va:Mag below 130.3 kV"},
        {68460, "Trend Line 1:Va:Mag above 130.3 kV"},
        {70200.75, "Trend Line 1:Ia:Mag below 600 A"},
    };
    std::vector<std::pair<double, QString>> events;
    std::copy_if(all.begin(), all.end(), std::back_inserter(events),
                 [&](const auto& event) { return event.first < before; });
    return events;
}

/// Valid trend and trend-event files in place of the recorder's own filler: three whole days, and today so far.
void serveTrends(test::SimRecorder& recorder)
{
    const auto now = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    const std::uint32_t today = now - now % Day;
    for (int day = 0; day < DaysKept; ++day) {
        const std::uint32_t stamp = today - std::uint32_t(DaysKept - day) * Day;
        const auto folder = std::uint8_t(day);
        for (int index = 0; index < std::ssize(trendedChannels); ++index) {
            const auto [name, unit] = trendedChannels[index];
            const test::TrendFileId id{stamp, std::uint16_t(FirstSignature + index), std::int16_t(index), folder};
            recorder.addTrendFile(stamp, day, id, test::trendContents(id, name, unit), name);
        }
        const test::TrendFileId events{stamp, std::uint16_t(FirstSignature + Events), Events, folder};
        recorder.addTrendFile(stamp, day, events, test::eventContents(events, trendEvents(day)), {});
    }

    const int minutesToday = std::max(1, int(now - today) / 60);
    for (int index = 0; index < std::ssize(trendedChannels); ++index) {
        const auto [name, unit] = trendedChannels[index];
        const test::TrendFileId id{today, std::uint16_t(FirstSignature + index), std::int16_t(index), DaysKept,
                                   MadeOnRequest};
        recorder.setTodayFile(index, id, test::trendContents(id, name, unit, minutesToday));
    }
    const test::TrendFileId events{today, 0, Events, DaysKept, MadeOnRequest};
    recorder.setTodayEvents(events, test::eventContents(events, trendEvents(DaysKept, now - today)));
}

int runConsole(const QString& recordsFolder, const QString& settings, int fillerRecords)
{
    // The recorder ends with the control channel that this program holds, and so never outlives it.
    test::SimRecorder recorder({.recordsFolder = recordsFolder, .arguments = {"--settings", settings}});
    serveTrends(recorder);
    // Older than the sample records, a second apart.
    constexpr std::uint32_t firstFiller = 1'000'000'000;
    constexpr std::uint16_t faultFraction = 0x0044;
    if (fillerRecords > 0)
        recorder.addFillerRecords(firstFiller, fillerRecords, faultFraction);
    std::printf("Recorder ready on %s: messages on port %s, files on port %s. Press Connect, then double-click "
                "Records or Trends.\n",
                qPrintable(recorder.address()), qPrintable(qEnvironmentVariable("ZEK_DEVICE_PORT")),
                qPrintable(qEnvironmentVariable("ZEK_FTP_PORT")));
    std::fflush(stdout);

    QProcess console;
    console.setProcessChannelMode(QProcess::ForwardedChannels);
    console.start(siblingProgram("Bridgedeck"), {});
    waitUntil([&] { return interrupted || console.state() == QProcess::NotRunning; }, noTimeout);
    console.terminate();
    console.waitForFinished();

    skiffer::cCommandPort::stopServer();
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
        // "--records N" gives the recorder that many more records, for a look at a long list.
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype asked = arguments.indexOf("--records");
        const int fillers = asked > 0 ? arguments.value(asked + 1).toInt() : 0;
        return runConsole(scratch.filePath("recorder"), writeSettings(scratch.filePath("settings.vcs")), fillers);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo_console: %s\n", error.what());
        return 1;
    }
}
