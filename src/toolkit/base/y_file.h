// A path and the file-system operations on it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zek {

class YFilenameFilter {
public:
    virtual ~YFilenameFilter() = default;

    virtual bool accept(const QString& /*name*/) const { return true; }
};

/// Paths are built with "/"; a backslash also counts as a separator when one is taken apart. Nothing here throws.
class YFile {
public:
    static constexpr char16_t chSeparator = u'/';

    /// An empty path means the current directory.
    explicit YFile(const QString& path = {});

    const QString& getPath() const { return m_path; }
    const QString& toString() const { return m_path; }
    /// This platform has no short form of a path.
    const QString& getShortPath() const { return m_path; }
    /// Up to the last separator; empty when there is none.
    QString getParent() const;
    QString getName() const;

    static void setDirectory(const QString& path);
    static QString getDirectory();
    /// Printable ASCII without the characters that some file systems refuse.
    static bool isValidName(const QString& name);
    static bool isValidPath(const QString& path);
    static bool isAbsolutePath(const QString& path);

    bool isFile() const;
    bool isDirectory() const;
    bool exists() const;
    bool canWrite() const;
    /// Seconds since 1970; -1 when the path cannot be examined.
    std::int64_t lastModified() const;
    /// Bytes; -1 when the path cannot be examined.
    std::int64_t length() const;

    /// Both are false when the path exists already.
    bool mkdir() const;
    bool mkdirs() const;
    /// Deletes a file or an empty directory.
    bool remove() const;
    /// Never replaces the target. On success this object names the new path.
    bool renameTo(const YFile& target);

    /// The names of the files and folders that match in any case; none when this is no directory.
    QStringList list(const QString& pattern = {}) const;
    QStringList list(const YFilenameFilter& filter) const;

    /// `path` as seen from the folder of this file; unchanged when it is relative or has another root.
    QString toRelative(const QString& path) const;
    /// The reverse of `toRelative`.
    QString toAbsolute(const QString& path) const;

private:
    QString m_path;
};

} // namespace zek
