#include "config_model/config_file_name.h"

#include "platform/core/files.h"

namespace zek::voran {

bool isValidConfigName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    if (!isBareFileName(name))
        return false;
    for (const QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

QString invalidConfigNameMessage()
{
    return QStringLiteral("A Configuration filename cannot contain any of the following characters:\n"
                          "\t\\ / : * ? \" < > |");
}

QString configDisplayName(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    QString name = path.mid(slash + 1);
    if (name.size() >= 4 && name.at(name.size() - 4) == '.')
        name.chop(4);
    return name;
}

} // namespace zek::voran
