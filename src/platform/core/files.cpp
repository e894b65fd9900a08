#include "platform/core/files.h"

#include "platform/core/bytes.h"
#include "platform/core/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

namespace {

/// Folders that XDG asks to be made closed to others.
QString createdPrivately(const QString& folder)
{
    QString made;
    for (const QString& part : folder.split('/', Qt::SkipEmptyParts)) {
        made += '/' + part;
        ::mkdir(QFile::encodeName(made), S_IRWXU);
    }
    return folder;
}

/// The entries of a file's access list, as the kernel keeps them in its extended attribute: a version word, then a
/// tag, a permission set and an id for each, little-endian.
namespace acl {
constexpr std::uint32_t version = 2;
enum Tag : std::uint16_t { OwnerTag = 0x01, UserTag = 0x02, OwningGroupTag = 0x04, GroupTag = 0x08, MaskTag = 0x10 };
constexpr std::uint16_t write = 2;
constexpr char attribute[] = "system.posix_acl_access";

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t permissions = 0;
    std::uint32_t id = 0;
};

/// Empty for a file without an access list beyond its mode, or on a file system without them; nothing when the list
/// cannot be read, which may grant anything.
std::optional<std::vector<Entry>> entriesOf(const QByteArray& path)
{
    QByteArray bytes;
    ssize_t size = 0;
    do {
        size = ::lgetxattr(path, attribute, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP ? std::optional(std::vector<Entry>()) : std::nullopt;
        bytes.resize(size);
        size = ::lgetxattr(path, attribute, bytes.data(), bytes.size());
    } while (size < 0 && errno == ERANGE); // it grew in between
    if (size < 0)
        return std::nullopt;
    bytes.resize(size);
    ByteReader reader(bytes);
    if (reader.u32() != version)
        return std::nullopt;
    std::vector<Entry> entries;
    while (reader.remaining() > 0) {
        const Entry entry{reader.u16(), reader.u16(), reader.u32()};
        if (!reader.ok())
            return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}
} // namespace acl

/// The account and group lists are read in one place at a time.
std::mutex accounts;

/// Whether another account has the group as its primary group. The whole account list is read once, and again only
/// when its file has changed or a minute has passed, since it may hold many thousands and is asked at every read of
/// the settings.
bool isOthersPrimaryGroup(gid_t group)
{
    struct Seen {
        std::multimap<gid_t, uid_t> members;
        struct stat file {};
        std::chrono::steady_clock::time_point read;
        bool valid = false;
    };
    static Seen seen;
    struct stat file {};
    ::stat("/etc/passwd", &file);
    const auto now = std::chrono::steady_clock::now();
    const bool same = seen.valid && file.st_ino == seen.file.st_ino && file.st_size == seen.file.st_size &&
                      file.st_mtim.tv_sec == seen.file.st_mtim.tv_sec &&
                      file.st_mtim.tv_nsec == seen.file.st_mtim.tv_nsec && now - seen.read < std::chrono::minutes(1);
    if (!same) {
        seen = {.file = file, .read = now, .valid = true};
        ::setpwent();
        while (const passwd* account = ::getpwent())
            seen.members.emplace(account->pw_gid, account->pw_uid);
        ::endpwent();
    }
    const auto [first, last] = seen.members.equal_range(group);
    return std::any_of(first, last, [](const auto& member) { return member.second != ::geteuid(); });
}

/// Whether nobody but this user is in the group: it is the user's own, nobody else is listed in it, and no other
/// account has it as its primary group, as two users who were given one group would.
bool isUsersAloneGroup(gid_t group)
{
    if (group != ::getegid())
        return false;
    const std::lock_guard lock(accounts);
    const passwd* self = ::getpwuid(::geteuid());
    const QByteArray ownName = self ? QByteArray(self->pw_name) : QByteArray();
    const struct group* entry = ::getgrgid(group);
    if (!entry)
        return false;
    for (char** member = entry->gr_mem; *member; ++member) {
        if (ownName != *member)
            return false;
    }
    return !isOthersPrimaryGroup(group);
}

QString groupName(gid_t group)
{
    const std::lock_guard lock(accounts);
    const struct group* entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

/// The reason why a user other than the owner could write the file or folder, or empty when nobody else can: not
/// through its mode, a group that others are in, or an access list.
QString othersWriteFault(const QString& place, const QByteArray& path, const struct stat& status)
{
    if ((status.st_mode & S_IWOTH) != 0)
        return QStringLiteral("%1 is open to other users").arg(place);
    const auto list = acl::entriesOf(path);
    if (!list)
        return QStringLiteral("%1 has an access list that cannot be read").arg(place);
    const std::vector<acl::Entry>& entries = *list;
    // With an access list, the group's bits of the mode are its mask, which limits every entry but the owner's.
    const auto mask = std::ranges::find(entries, acl::MaskTag, &acl::Entry::tag);
    const bool masked = mask == entries.end() || (mask->permissions & acl::write) != 0;
    const auto owningGroup = std::ranges::find(entries, acl::OwningGroupTag, &acl::Entry::tag);
    const bool groupWrites = owningGroup == entries.end() ? (status.st_mode & S_IWGRP) != 0
                                                          : masked && (owningGroup->permissions & acl::write) != 0;
    if (groupWrites && !isUsersAloneGroup(status.st_gid)) {
        return QStringLiteral("%1 is open to other users through its group %2").arg(place, groupName(status.st_gid));
    }
    for (const acl::Entry& entry : entries) {
        const bool grants = masked && (entry.permissions & acl::write) != 0;
        if (grants && ((entry.tag == acl::UserTag && entry.id != status.st_uid && entry.id != ::geteuid()) ||
                       (entry.tag == acl::GroupTag && !isUsersAloneGroup(entry.id))))
            return QStringLiteral("%1 is open to other users through its access list").arg(place);
    }
    return {};
}

bool isOwnersOrAdministrators(const struct stat& status)
{
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

} // namespace

QString othersCouldChange(const QString& path)
{
    // Each name is followed from the root, so that a link on the way is checked where it lies and where it leads.
    constexpr int mostLinks = 40;
    QStringList ahead = QFileInfo(path).absoluteFilePath().split('/', Qt::SkipEmptyParts);
    QString reached = "/";
    struct stat folder {};
    if (::lstat("/", &folder) != 0)
        return QStringLiteral("/: %1").arg(qt_error_string(errno));
    if (!isOwnersOrAdministrators(folder))
        return QStringLiteral("/ is another user's");
    int links = 0;
    while (!ahead.isEmpty()) {
        const QString name = ahead.takeFirst();
        if (name == ".")
            continue;
        if (name == "..") {
            reached = QFileInfo(reached).path();
            ::lstat(QFile::encodeName(reached), &folder);
            continue;
        }
        const QString next = joinPath(reached, name);
        const QByteArray nextPath = QFile::encodeName(next);
        struct stat status {};
        if (::lstat(nextPath, &status) != 0)
            return QStringLiteral("%1: %2").arg(next, qt_error_string(errno));
        // In a folder that others may write in, only a sticky bit keeps them from renaming what is not theirs.
        if ((folder.st_mode & S_ISVTX) == 0) {
            if (QString fault = othersWriteFault(reached, QFile::encodeName(reached), folder); !fault.isEmpty())
                return fault;
        }
        if (!isOwnersOrAdministrators(status))
            return QStringLiteral("%1 is another user's").arg(next);
        if (S_ISLNK(status.st_mode)) {
            if (++links > mostLinks)
                return QStringLiteral("%1: %2").arg(next, qt_error_string(ELOOP));
            std::array<char, PATH_MAX> target{};
            const ssize_t size = ::readlink(nextPath, target.data(), target.size());
            if (size < 0)
                return QStringLiteral("%1: %2").arg(next, qt_error_string(errno));
            const QString written = QFile::decodeName(QByteArray(target.data(), size));
            ahead = written.split('/', Qt::SkipEmptyParts) + ahead;
            if (written.startsWith('/')) {
                reached = "/";
                ::lstat("/", &folder);
            }
            continue;
        }
        reached = next;
        folder = status;
    }
    return othersWriteFault(reached, QFile::encodeName(reached), folder);
}

QString configFolder()
{
    return createdPrivately(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zek");
}

namespace {

/// The reason why another user could reach or change what the folder holds, or empty when nobody else can.
QString openness(const QString& folder, const struct stat& status)
{
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is no folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 is another user's").arg(folder);
    return othersWriteFault(folder, QFile::encodeName(folder), status);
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

struct RuntimeFolder {
    QString folder;
    /// Why neither place will do.
    QString fault;
    /// Whether the first place was refused for the second.
    bool passedOver = false;
};

RuntimeFolder findRuntimeFolder()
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
        if (fault.isEmpty()) {
            // Programs that started while the first folder was good keep their sockets and locks there.
            if (!faults.isEmpty())
                prompts::tellOnce(QStringLiteral("%1; sockets and locks are kept in %2 instead, so programs of the "
                                                 "suite that were started before this may not find those started "
                                                 "since.")
                                      .arg(faults.join("; "), folder));
            return {.folder = folder, .passedOver = !faults.isEmpty()};
        }
        faults.append(fault);
    }
    return {.fault = QStringLiteral("There is no folder of the user's own for sockets and locks: %1. Remove what is "
                                    "there to have it made anew.")
                         .arg(faults.join("; "))};
}

} // namespace

QString runtimeFolder()
{
    const auto [folder, fault, passedOver] = findRuntimeFolder();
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
    return findRuntimeFolder().fault;
}

bool isRuntimeFolderPassedOver()
{
    return findRuntimeFolder().passedOver;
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
