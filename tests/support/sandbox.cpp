#include "support/sandbox.h"

#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>
#include <ctime>
#include <ostream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zek::test {
namespace {

std::vector<Sandbox*> sandboxes;

/// A bound socket, or -1 when the port is taken on any address.
int bindPort(quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return descriptor;
    ::close(descriptor);
    return -1;
}

bool isFree(quint16 port)
{
    const int descriptor = bindPort(port);
    return descriptor >= 0 && ::close(descriptor) == 0;
}

} // namespace

Sandbox::Sandbox()
    : m_root("/tmp/zek-test-XXXXXX"), m_environmentBefore(QProcessEnvironment::systemEnvironment()),
      m_promptsBefore(prompts::install(&prompts))
{
    sandboxes.push_back(this);
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_CONFIG_DIRS", "machine"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"ZEK_PRINT_DIR", "print"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        QDir(m_root.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setEnv(variable, m_root.filePath(name).toUtf8());
    }
    QDir(m_root.path()).mkdir("scratch");

    const QString opener = m_root.filePath("opener");
    (void)replaceFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    setEnv("ZEK_OPENER", opener.toUtf8());

    setEnv("ZEK_SANDBOX", m_root.path().toUtf8());
    setEnv("QT_QPA_PLATFORM", "offscreen");
    setEnv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // The system's reasons ("No such file or directory") in English, as the tests compare them, whatever the machine's
    // language; numbers and dates keep its locale. LANGUAGE outranks LC_ALL and LANG for messages alone, and the
    // programs that a test starts inherit it.
    setEnv("LANGUAGE", "C");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "ZEK_TIME_SCALE"})
        setEnv(variable, {});
    // UTC unless a run asks for another zone, as the second runs of the tests of local times do.
    setTimeZone(testTimeZoneName().constData());
    reservePorts();
}

Sandbox::~Sandbox()
{
    killStartedPrograms();
    ::close(m_portReservation);
    for (const QByteArray& name : m_changedVariables) {
        if (m_environmentBefore.contains(name))
            qputenv(name, m_environmentBefore.value(name).toUtf8());
        else
            qunsetenv(name);
    }
    ::tzset();
    prompts::install(m_promptsBefore);
    std::erase(sandboxes, this);
}

/// Takes a block of ports below the system's ephemeral range. Holding the block's first port keeps other tests off it.
void Sandbox::reservePorts()
{
    constexpr int blockSize = 4;
    while (true) {
        const auto first =
            quint16(blockSize * QRandomGenerator::system()->bounded(12000 / blockSize, 32000 / blockSize));
        m_portReservation = bindPort(first);
        skifferPort = first + 1;
        devicePort = first + 2;
        ftpPort = first + 3;
        if (m_portReservation >= 0 && isFree(skifferPort) && isFree(devicePort) && isFree(ftpPort))
            break;
        ::close(m_portReservation);
    }
    setEnv("ZEK_SKIFFER_PORT", QByteArray::number(skifferPort));
    setEnv("ZEK_DEVICE_PORT", QByteArray::number(devicePort));
    setEnv("ZEK_FTP_PORT", QByteArray::number(ftpPort));
}

void Sandbox::killStartedPrograms() const
{
    const QByteArray mark = "ZEK_SANDBOX=" + m_root.path().toUtf8() + '\0';
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs, QDir::Unsorted)) {
        const int processId = entry.toInt();
        if (processId > 0 && processId != ::getpid() && contentsOf("/proc/" + entry + "/environ").contains(mark))
            ::kill(processId, SIGKILL);
    }
}

QString Sandbox::path(const QString& name) const
{
    return QDir::cleanPath(m_root.filePath("scratch/" + name));
}

QString Sandbox::write(const QString& name, QByteArrayView contents) const
{
    QDir().mkpath(QFileInfo(path(name)).path());
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.data(), contents.size()) != contents.size())
        throw std::runtime_error("cannot write " + path(name).toStdString());
    return path(name);
}

QStringList Sandbox::printouts() const
{
    QStringList paths;
    for (const QFileInfo& file : QDir(m_root.filePath("print")).entryInfoList({"*.pdf"}, QDir::Files, QDir::Name))
        paths.append(file.filePath());
    return paths;
}

QStringList Sandbox::opened() const
{
    return QString::fromUtf8(contentsOf(m_root.filePath("opener.log"))).split('\n', Qt::SkipEmptyParts);
}

void Sandbox::setEnv(const char* name, const QByteArray& value)
{
    m_changedVariables.emplace_back(name);
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

void Sandbox::setTimeZone(const char* zone)
{
    setEnv("TZ", zone);
    ::tzset();
}

void Sandbox::speedUpClock(int factor)
{
    setEnv("ZEK_TIME_SCALE", QByteArray::number(factor));
}

QByteArray testTimeZoneName()
{
    const QByteArray zone = qgetenv("ZEK_TEST_TIME_ZONE");
    return zone.isEmpty() ? QByteArray("UTC") : zone;
}

Sandbox& sandbox()
{
    return *sandboxes.back();
}

QByteArray contentsOf(const QString& path)
{
    return readFile(path).value_or(QByteArray());
}

QString pdfText(const QString& path)
{
    return runProgram(QStandardPaths::findExecutable("pdftotext"), {"-layout", path, "-"}).output;
}

ProgramResult runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program.startsWith('/') ? program : siblingProgram(program), arguments);
    const QDeadlineTimer deadline(120s);
    waitUntil([&] { return process.state() == QProcess::NotRunning || deadline.hasExpired(); }, noTimeout);

    const bool ended = process.state() == QProcess::NotRunning && process.error() == QProcess::UnknownError;
    return {ended ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace zek::test

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype shown = 400;
    *out << bytes.size() << " bytes \"" << bytes.left(shown).toPercentEncoding(" ,;:=[]").constData() << '"';
}
QT_END_NAMESPACE
