#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zek {
namespace {

Status systemFailure(int code)
{
    return Status::failure(qt_error_string(code));
}

bool isForbiddenInName(QChar character)
{
    return character == '/' || character == '\\' || character.category() == QChar::Other_Control;
}

QString created(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

/// Gives 0 or the system's error code.
int renameFile(const QString& from, const QString& to, Overwrite overwrite)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (overwrite == Overwrite::No) {
        if (::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // Some network file systems cannot refuse atomically.
        if (QFileInfo::exists(to))
            return EEXIST;
    }
    return ::rename(source, target) == 0 ? 0 : errno;
}

/// The device's reason, or the system's where the device kept none (a failed commit clears it as it closes).
Status failureOf(const QFileDevice& file)
{
    const int code = errno;
    const bool told = file.error() != QFileDevice::NoError && file.errorString() != QFile().errorString();
    return told || code == 0 ? Status::failure(file.errorString()) : systemFailure(code);
}

Status commit(QSaveFile& file)
{
    // QSaveFile::commit() misses a failure that only shows when its buffer is flushed.
    errno = 0;
    if (!file.flush() || !file.commit())
        return failureOf(file);
    return {};
}

} // namespace

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return contents;
}

Status replaceFile(const QString& path, QByteArrayView contents)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.data(), contents.size()) != contents.size())
        return failureOf(file);
    return commit(file);
}

Status copyFile(const QString& from, const QString& to, Overwrite overwrite)
{
    if (isSameFile(from, to))
        return {};
    if (overwrite == Overwrite::No && QFileInfo::exists(to))
        return systemFailure(EEXIST);

    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(source.errorString());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return Status::failure(target.errorString());

    constexpr qint64 blockSize = 1 << 20;
    QByteArray block(blockSize, Qt::Uninitialized);
    while (const qint64 count = source.read(block.data(), blockSize)) {
        if (count < 0)
            return Status::failure(source.errorString());
        if (target.write(block.constData(), count) != count)
            return Status::failure(target.errorString());
    }
    return commit(target);
}

Status moveFile(const QString& from, const QString& to, Overwrite overwrite)
{
    if (isSameFile(from, to))
        return {};
    const int code = renameFile(from, to, overwrite);
    if (code != EXDEV)
        return code == 0 ? Status{} : systemFailure(code);

    if (Status copied = copyFile(from, to, overwrite); !copied)
        return copied;
    QFile source(from);
    return source.remove() ? Status{} : Status::failure(source.errorString());
}

Status linkFile(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from), QFile::encodeName(to)) == 0 ? Status{} : systemFailure(errno);
}

namespace {

constexpr std::int64_t nanoseconds = 1'000'000'000;

FileStamp stampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, info.st_ctim.tv_sec * nanoseconds + info.st_ctim.tv_nsec};
}

} // namespace

FileStamp fileStamp(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path), &info) != 0)
        return {};
    return stampOf(info);
}

FileStamp fileStampOfOpen(int descriptor, std::int64_t* modifiedNs)
{
    struct stat info;
    if (::fstat(descriptor, &info) != 0)
        return {};
    if (modifiedNs)
        *modifiedNs = info.st_mtim.tv_sec * nanoseconds + info.st_mtim.tv_nsec;
    return stampOf(info);
}

bool isSameFile(const QString& a, const QString& b)
{
    const FileStamp first = fileStamp(a);
    const FileStamp second = fileStamp(b);
    return first.size >= 0 && second.size >= 0 && first.device == second.device && first.inode == second.inode;
}

bool isReadOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name, &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name, W_OK) != 0;
}

bool hasExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype dot = path.lastIndexOf('.');
    return (dot > path.lastIndexOf('/') ? path.left(dot) : path) + extension;
}

std::optional<QString> findIgnoringCase(const QString& path)
{
    const QFileInfo wanted(path);
    if (wanted.isFile())
        return path;
    const QString name = wanted.fileName();
    for (const QString& entry : wanted.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return path.chopped(name.size()) + entry;
    }
    return std::nullopt;
}

std::optional<QString> findCompanion(const QString& path, const QString& extension)
{
    return findIgnoringCase(withExtension(path, extension));
}

bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isForbiddenInName);
}

QString toBareFileName(const QString& text)
{
    QString name = text;
    std::replace_if(name.begin(), name.end(), isForbiddenInName, QChar('_'));
    return isBareFileName(name) ? name : QStringLiteral("_");
}

qsizetype longestFileName(const QString& folder)
{
    // What nearly every file system of this system takes, when the folder cannot tell.
    constexpr long usual = 255;
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : usual;
}

QString joinPath(const QString& folder, const QString& name)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString documentsFolder()
{
    return created(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString programFolder()
{
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path();
}

QString configFolder()
{
    return created(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zek");
}

namespace {

/// The reason why another user could reach or change what the folder holds, or empty when nobody else can.
QString openness(const QString& folder, const struct stat& status)
{
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is no folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 is another user's").arg(folder);
    // A group of the user's own alone, as Debian gives each user, shares nothing.
    const group* owners = ::getgrgid(status.st_gid);
    const bool privateGroup = status.st_gid == ::getegid() && owners && !owners->gr_mem[0];
    if ((status.st_mode & S_IWOTH) != 0 || ((status.st_mode & S_IWGRP) != 0 && !privateGroup))
        return QStringLiteral("%1 is open to other users").arg(folder);
    return {};
}

/// The first entry below the folder, at any depth, that is not this user's own; links are not followed.
QString othersEntry(const QString& folder)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(entry), &status) != 0) {
            // One that has gone since it was listed, as a file that another was renamed over, is nobody's.
            if (errno == ENOENT)
                continue;
            return entry;
        }
        if (status.st_uid != ::geteuid())
            return entry;
    }
    return {};
}

/// Made when missing. Empty when the folder is this user's alone, else the reason why it is not used: it is another
/// user's or a link, it is or was open to others, or it holds what another user put there. A folder that was open
/// is not closed and taken, because what is in it may be another user's to read, hold open or replace.
QString privacyFault(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path, S_IRWXU) != 0 && errno != EEXIST)
        return QStringLiteral("%1 cannot be made: %2").arg(folder, qt_error_string(errno));
    struct stat status {};
    if (::lstat(path, &status) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    if (QString fault = openness(folder, status); !fault.isEmpty())
        return fault;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("%1 is open to other users").arg(folder);
    if (const QString entry = othersEntry(folder); !entry.isEmpty())
        return QStringLiteral("%1 holds %2, which is another user's").arg(folder, entry);
    return {};
}

/// Empty when the folder is this user's and no other user can write in it, so that nobody can rename what it holds.
QString parentFault(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder), &status) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    return openness(folder, status);
}

/// The folder, or empty with the reason why neither place will do.
std::pair<QString, QString> findRuntimeFolder()
{
    // The shared temporary folder is no fallback: another user could prepare a folder of our name there.
    QStringList faults;
    QStringList parents;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        parents.append(runtime);
    parents.append(created(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    for (const QString& parent : parents) {
        const QString folder = parent + "/zek";
        QString fault = parentFault(parent);
        if (fault.isEmpty())
            fault = privacyFault(folder);
        if (fault.isEmpty())
            return {folder, {}};
        faults.append(fault);
    }
    return {{},
            QStringLiteral("There is no folder of the user's own for sockets and locks: %1. Remove what is "
                           "there to have it made anew.")
                .arg(faults.join("; "))};
}

} // namespace

QString runtimeFolder()
{
    const auto [folder, fault] = findRuntimeFolder();
    if (!folder.isEmpty())
        return folder;
    // A path under which nothing can be made, so that nothing is put where another user could read or replace it.
    static QStringList told;
    if (!told.contains(fault)) {
        told.append(fault);
        qWarning("%s", qPrintable(fault));
    }
    return "/dev/null/zek";
}

QString runtimeFolderFault()
{
    return findRuntimeFolder().second;
}

bool isOwnEntry(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid();
}

std::optional<QByteArray> readOwnFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        !file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return file.readAll();
}

QString runtimeSubfolder(const QString& name)
{
    const QString folder = joinPath(runtimeFolder(), name);
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    // Nobody else could enter the runtime folder, so one that an earlier release made open to read is closed and used.
    if ((::mkdir(path, S_IRWXU) == 0 || errno == EEXIST) && ::lstat(path, &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(path, S_IRWXU) == 0))
        return folder;
    return joinPath("/dev/null", name);
}

} // namespace zek
