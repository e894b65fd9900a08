// The container of a settings file: a check line in front of the INI text.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zek {
class Profile;
}

namespace zek::kdrv {

/// The size in bytes; 0 when there is no such file.
qint64 GetFileLength(const QString& path);
/// False for a missing or empty file.
bool IsFileReadOnly(const QString& path);

/// The check value of a whole file: the CRC of what follows the check field and its LF.
std::uint16_t ComputeFileCrc(QByteArrayView contents);
/// True when the check field holds that value, or says that there is none.
bool hasValidCheckLine(QByteArrayView contents);

/// The bytes of a file of `body`, behind a new check line that takes the place of any it has.
QByteArray withCheckLine(Profile body);

/// Puts `contents` in the place of the file. On failure, and when the file is read-only, it stays as it was.
bool writeSettingsFile(const QString& path, QByteArrayView contents);

} // namespace zek::kdrv
