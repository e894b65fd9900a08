// Summing a file for its check word, and keeping that sum true without reading the file again.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

class QIODevice;

namespace zek::orsel {

struct FileCrc {
    std::uint16_t crc = 0;
    std::int64_t byteCount = 0;
};

/// The CRC-16/ARC from the stream's position to its end, continuing the sum `crc`; nothing when reading fails.
std::optional<FileCrc> CalcFileCRC(QIODevice& stream, std::uint16_t crc = 0);

/// The sum of a message after its bytes `before` were replaced by as many bytes `after`, where `crc` was its sum and
/// `bytesBehind` bytes follow the change. Costs a few hundred operations whatever the length of the message.
std::uint16_t patchedCrc(std::uint16_t crc, QByteArrayView before, QByteArrayView after, std::int64_t bytesBehind);

} // namespace zek::orsel
