// File operations that never lose what was there, and the user's folders.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zek {

/// Success, or the system's reason for a failure.
struct [[nodiscard]] Status {
    QString error;

    static Status failure(QString reason) { return {reason.isEmpty() ? QStringLiteral("Unknown error") : reason}; }
    explicit operator bool() const { return error.isEmpty(); }
};

enum class Overwrite { No, Yes };

std::optional<QByteArray> readFile(const QString& path);
/// Writes beside the target and renames, so that a failure leaves the old file. For streams, QSaveFile does the same.
Status replaceFile(const QString& path, QByteArrayView contents);
/// Copies through a file beside the target. Copying a file onto itself succeeds and changes nothing.
Status copyFile(const QString& from, const QString& to, Overwrite overwrite = Overwrite::No);
/// Renames, also across file systems.
Status moveFile(const QString& from, const QString& to, Overwrite overwrite = Overwrite::No);
/// Gives the file a second name, which must be free, on the same volume; fails also on a volume without hard links.
Status linkFile(const QString& from, const QString& to);

bool isSameFile(const QString& a, const QString& b);
/// True for an existing file that is marked read-only or that this user may not write.
bool isReadOnly(const QString& path);

/// Changes whenever the file is written or replaced; equal stamps mean that nobody has touched it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1; ///< -1 for a missing file
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);
/// The stamp of the file that an open descriptor reads, whatever its name holds by now; `modifiedNs` gets the time of
/// the last write to its bytes, which unlike the stamp stays when the file loses or gains a name.
FileStamp fileStampOfOpen(int descriptor, std::int64_t* modifiedNs = nullptr);

/// `extension` has its dot; any letter case matches.
bool hasExtension(const QString& path, const QString& extension);
/// Replaces the extension of the file name, or adds one; dots in folder names are left alone.
QString withExtension(const QString& path, const QString& extension);
/// The existing file of that name in any letter case, the exact spelling first.
std::optional<QString> findIgnoringCase(const QString& path);
/// The existing file with the same stem and another extension, in any letter case.
std::optional<QString> findCompanion(const QString& path, const QString& extension);

/// True for a name that stays inside the folder it is joined to: not empty, "." or "..", and without separators or
/// control characters. Check every name that comes from a file, a peer or a text box.
bool isBareFileName(const QString& name);
/// Makes a bare file name of any text by putting '_' for what may not be in one.
QString toBareFileName(const QString& text);
/// The most bytes that a name in that folder may have on its file system.
qsizetype longestFileName(const QString& folder);
QString joinPath(const QString& folder, const QString& name);

/// The user's documents folder, created when missing.
QString documentsFolder();
/// The folder of the running program, where the suite's other programs lie too.
QString programFolder();
/// Empty when no other user could change what the path names, nor put something else in its place; else why, naming
/// the place. The file or folder and every folder on the way to it, links and where they lead included, must be this
/// user's or the administrator's, and none may be open to another user's writing: not through its mode, a group that
/// another user is in, nor an access list. A folder that all may write in, such as /tmp, may be on the way when its
/// sticky bit keeps others from renaming what is not theirs.
QString othersCouldChange(const QString& path);
/// The suite's folder under XDG_CONFIG_HOME, created closed to others when missing.
QString configFolder();

/// A folder that only this user can enter, for sockets and locks: "zek" in XDG_RUNTIME_DIR, else in the cache folder.
/// It is made when missing and used only while no other user could have reached it: it must be the user's, not a
/// link, closed to others and in a folder that others cannot write in, and everything in it must be the user's own.
/// When the first is passed over for the second, the program says why once; when neither will do, it is a path under
/// which nothing can be made, and a warning says why once.
QString runtimeFolder();
/// Empty when there is a runtime folder; else why not, naming each place and what is wrong with it, for a program to
/// refuse to start with.
QString runtimeFolderFault();
/// Whether the runtime folder is the one in the cache folder because the first was refused: programs that started
/// before that keep their locks in the first, so a lock held here does not show that no other program works.
bool isRuntimeFolderPassedOver();
/// A folder of that name in the runtime folder, made when missing and closed to others like it; a path under which
/// nothing can be made when what is there is not a folder of the user's.
QString runtimeSubfolder(const QString& name);
/// Whether the open file or socket belongs to this user.
bool isOwnEntry(int descriptor);
/// The contents of a plain file that belongs to this user; nothing for another user's, a link, or what is not there.
std::optional<QByteArray> readOwnFile(const QString& path);

} // namespace zek
