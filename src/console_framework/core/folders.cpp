#include "console_framework/core/folders.h"

#include <QDir>
#include <QFileInfo>

namespace zek::keelson {

int MKDIR_EX(const QString& path)
{
    const QString folder = path.trimmed();
    return folder.isEmpty() || QDir().mkpath(folder) ? 0 : -1;
}

bool _DirectoryExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace zek::keelson
