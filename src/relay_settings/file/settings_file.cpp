#include "relay_settings/file/settings_file.h"

#include "platform/core/crc.h"
#include "platform/core/profile.h"
#include "platform/core/text.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace zek::kdrv {
namespace {

constexpr qsizetype CheckFieldLength = 4;

QString checkField(std::uint16_t crc)
{
    return format("%04X", crc);
}

bool isCheckLine(const QString& line)
{
    static const QRegularExpression pattern("^([0-9A-F]{4}|NoCh)$", QRegularExpression::CaseInsensitiveOption);
    return pattern.match(line).hasMatch();
}

} // namespace

qint64 GetFileLength(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

bool IsFileReadOnly(const QString& path)
{
    return GetFileLength(path) > 0 && isReadOnly(path);
}

std::uint16_t ComputeFileCrc(QByteArrayView contents)
{
    const QByteArrayView rest = contents.sliced(std::min(CheckFieldLength, contents.size()));
    return crc16(rest.startsWith('\n') ? rest.sliced(1) : rest);
}

bool hasValidCheckLine(QByteArrayView contents)
{
    const QString field = fromAnsi(contents.first(std::min(CheckFieldLength, contents.size())));
    return equalsIgnoreCase(field, u"NoCh") || equalsIgnoreCase(field, checkField(ComputeFileCrc(contents)));
}

QByteArray withCheckLine(Profile body)
{
    QStringList leading = body.leadingLines();
    if (!leading.isEmpty() && isCheckLine(leading.first())) {
        leading.removeFirst();
        if (!leading.isEmpty() && leading.first().isEmpty())
            leading.removeFirst();
        body.setLeadingLines(leading);
    }
    const QByteArray covered = '\n' + body.toBytes();
    return checkField(crc16(covered)).toLatin1() + '\n' + covered;
}

bool writeSettingsFile(const QString& path, QByteArrayView contents)
{
    return !isReadOnly(path) && replaceFile(path, contents);
}

} // namespace zek::kdrv
