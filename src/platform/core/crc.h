// The CRC-16/ARC check word that seals record files and settings texts.
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace zek {

/// CRC-16/ARC (reflected polynomial 0xA001, no final XOR) of `bytes`.
/// Pass an earlier result as `crc` to continue a sum over further bytes.
std::uint16_t crc16(QByteArrayView bytes, std::uint16_t crc = 0);

} // namespace zek
