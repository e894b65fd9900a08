#include "toolkit/base/y_file.h"

#include "toolkit/base/values/y_string.h"
#include "toolkit/base/values/y_string_array.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zek {

namespace {

constexpr const char* Separators = "/\\";
constexpr QStringView InvalidInName = u"/\\:*?\"<>|";
constexpr QStringView InvalidInPath = u"*?\"<>|";
constexpr const char* ParentFolder = "..";

bool isPrintableWithout(const QString& text, QStringView forbidden)
{
    return !text.isEmpty() && std::ranges::all_of(text, [forbidden](QChar character) {
        return character >= u' ' && character <= u'~' && !forbidden.contains(character);
    });
}

int lastSeparator(const QString& path)
{
    return YString(path).lastIndexOf(QString(Separators));
}

/// "/" or a drive such as "C:/"; empty for a relative path.
QString rootOf(const QString& path)
{
    if (path.startsWith('/') || path.startsWith('\\'))
        return "/";
    return path.size() > 1 && path[1] == ':' ? path.left(2) + '/' : QString();
}

/// The folders between the root and the file name.
QStringList foldersOf(const QString& path)
{
    return splitTokens(path.left(lastSeparator(path) + 1).mid(rootOf(path).size()), Separators);
}

QString nameOf(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

} // namespace

YFile::YFile(const QString& path) : m_path(path.isEmpty() ? getDirectory() : path) {}

QString YFile::getParent() const
{
    return m_path.left(std::max(lastSeparator(m_path), 0));
}

QString YFile::getName() const
{
    return nameOf(m_path);
}

void YFile::setDirectory(const QString& path)
{
    if (!path.isEmpty())
        QDir::setCurrent(path);
}

QString YFile::getDirectory()
{
    return QDir::currentPath();
}

bool YFile::isValidName(const QString& name)
{
    return isPrintableWithout(name, InvalidInName);
}

bool YFile::isValidPath(const QString& path)
{
    return isPrintableWithout(path, InvalidInPath);
}

bool YFile::isAbsolutePath(const QString& path)
{
    return isValidPath(path) && !rootOf(path).isEmpty();
}

bool YFile::isFile() const
{
    return exists() && !isDirectory();
}

bool YFile::isDirectory() const
{
    return QFileInfo(m_path).isDir();
}

bool YFile::exists() const
{
    return QFileInfo::exists(m_path);
}

bool YFile::canWrite() const
{
    return QFileInfo(m_path).isWritable();
}

std::int64_t YFile::lastModified() const
{
    return exists() ? QFileInfo(m_path).lastModified().toSecsSinceEpoch() : -1;
}

std::int64_t YFile::length() const
{
    return exists() ? QFileInfo(m_path).size() : -1;
}

bool YFile::mkdir() const
{
    return !exists() && QDir().mkdir(m_path);
}

bool YFile::mkdirs() const
{
    return !exists() && QDir().mkpath(m_path);
}

bool YFile::remove() const
{
    return isDirectory() ? QDir().rmdir(m_path) : QFile::remove(m_path);
}

bool YFile::renameTo(const YFile& target)
{
    if (!exists() || target.exists() || !QDir().rename(m_path, target.m_path))
        return false;
    m_path = target.m_path;
    return true;
}

QStringList YFile::list(const QString& pattern) const
{
    // "*.*" has always meant every name, also those without a dot.
    const bool all = pattern.isEmpty() || pattern == "*.*";
    return QDir(m_path).entryList({all ? "*" : pattern}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

QStringList YFile::list(const YFilenameFilter& filter) const
{
    QStringList names = list();
    names.removeIf([&filter](const QString& name) { return !filter.accept(name); });
    return names;
}

QString YFile::toRelative(const QString& path) const
{
    if (rootOf(path).isEmpty() || rootOf(path) != rootOf(m_path))
        return path;

    QStringList from = foldersOf(m_path);
    QStringList to = foldersOf(path);
    while (!from.isEmpty() && !to.isEmpty() && from.front() == to.front()) {
        from.removeFirst();
        to.removeFirst();
    }
    from.fill(ParentFolder);
    return (from << to << nameOf(path)).join(chSeparator);
}

QString YFile::toAbsolute(const QString& path) const
{
    if (!rootOf(path).isEmpty())
        return path;

    QStringList from = foldersOf(m_path);
    QStringList to = foldersOf(path);
    while (!to.isEmpty() && to.front() == ParentFolder) {
        to.removeFirst();
        if (!from.isEmpty())
            from.removeLast();
    }
    return rootOf(m_path) + (from << to << nameOf(path)).join(chSeparator);
}

} // namespace zek
