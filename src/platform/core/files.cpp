#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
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

/// Made when missing. False when what is there is not a folder of this user's, or stays open to others.
bool isPrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path, S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(path, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(path, S_IRWXU) == 0;
}

} // namespace

QString runtimeFolder()
{
    // The shared temporary folder is no fallback: another user could prepare a folder of our name there.
    QStringList parents;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QFileInfo(runtime).isDir() && QFileInfo(runtime).ownerId() == ::geteuid())
        parents.append(runtime);
    parents.append(created(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    for (const QString& parent : parents) {
        if (const QString folder = parent + "/zek"; isPrivateFolder(folder))
            return folder;
    }
    // A path under which nothing can be made, so that nothing is put where another user could read or replace it.
    static const bool warned = [&parents] {
        qWarning("No folder of its own for sockets and locks: %s/zek is another user's or open to others",
                 qPrintable(parents.back()));
        return true;
    }();
    Q_UNUSED(warned);
    return "/dev/null/zek";
}

} // namespace zek
