#include "platform/net/ports.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace zek::net {

namespace {

/// Empty for a variable that is unset or holds a port.
QString faultOf(const char* variable)
{
    if (qEnvironmentVariableIsEmpty(variable) || portIn(qgetenv(variable)))
        return {};
    return QStringLiteral("%1 is \"%2\", which is no port: a port is written in digits alone, from 1 to 65535")
        .arg(variable, qEnvironmentVariable(variable));
}

/// In the user's own runtime folder, which no other user can read or write.
QString skifferPortFile()
{
    return joinPath(runtimeFolder(), "skiffer.port");
}

/// Whether the descriptor is open on the file that the path names now.
bool isStillAt(int descriptor, const QString& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// The note's writer holds a lock on it for as long as it runs; the kernel lets go of it when that process ends.
std::optional<quint16> recordedSkifferPort()
{
    const int descriptor = ::open(QFile::encodeName(skifferPortFile()), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<quint16> port;
    // Only the user's own Skiffer writes it; one of another user's could send the programs to that user's server.
    if (isOwnEntry(descriptor) && ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        char text[16] = {};
        if (const ssize_t size = ::read(descriptor, text, sizeof text - 1); size > 0)
            port = portIn(QByteArrayView(text, size).chopped(QByteArrayView(text, size).endsWith('\n') ? 1 : 0));
    }
    ::close(descriptor);
    return port;
}

} // namespace

std::optional<quint16> portIn(QByteArrayView text)
{
    const auto port = parseDecimal(text);
    // A leading zero is refused too, since some readers take "010" for 8.
    if (!port || text.front() == '0' || *port < 1 || *port > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return quint16(*port);
}

QString portVariableFault()
{
    for (const PortVariable* variable : portVariables) {
        if (QString fault = faultOf(variable->name); !fault.isEmpty())
            return fault;
    }
    return {};
}

// The programs refuse to start on a port variable that is not a port (`portVariableFault`); one that has not checked
// is warned here, once, rather than sent to some other port without a word.
quint16 portFrom(const PortVariable& variable)
{
    // A variable of the list alone, so that the programs' check at their start sees each one.
    Q_ASSERT(std::ranges::find(portVariables, &variable) != std::end(portVariables));
    if (const QString fault = faultOf(variable.name); !fault.isEmpty()) {
        static QStringList told;
        if (!told.contains(fault)) {
            told.append(fault);
            qWarning("%s; %d is used", qPrintable(fault), variable.usual);
        }
        return variable.usual;
    }
    return portIn(qgetenv(variable.name)).value_or(variable.usual);
}

quint16 skifferPort()
{
    return recordedSkifferPort().value_or(preferredSkifferPort());
}

quint16 preferredSkifferPort()
{
    return portFrom(skifferPortVariable);
}

SkifferPortNote::SkifferPortNote(quint16 port)
{
    // Written beside the note and renamed over it, already locked, so that a reader never sees it half written or
    // free while its Skiffer runs.
    const QString path = skifferPortFile();
    QByteArray partial = QFile::encodeName(path) + ".XXXXXX";
    const int descriptor = ::mkostemp(partial.data(), O_CLOEXEC);
    if (descriptor < 0)
        return;
    const QByteArray text = QByteArray::number(port) + '\n';
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::write(descriptor, text.data(), text.size()) != text.size() ||
        ::rename(partial.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(partial.constData());
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

SkifferPortNote::~SkifferPortNote()
{
    if (!isWritten())
        return;
    if (isStillAt(m_descriptor, skifferPortFile()))
        QFile::remove(skifferPortFile());
    ::close(m_descriptor);
}

void forgetStaleSkifferPort()
{
    const QString path = skifferPortFile();
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && isStillAt(descriptor, path))
        QFile::remove(path);
    ::close(descriptor);
}

quint16 devicePort()
{
    return portFrom(devicePortVariable);
}

quint16 ftpPort()
{
    return portFrom(ftpPortVariable);
}

} // namespace zek::net
