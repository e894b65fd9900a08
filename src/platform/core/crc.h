// The CRC-16/ARC check word that seals record files and settings texts.
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace zek {

/// CRC-16/ARC (reflected polynomial 0xA001, no final XOR) of `bytes`.
/// Pass an earlier result as `crc` to continue a sum over further bytes.
/// Folds with carry-less multiplication where the processor has it.
std::uint16_t crc16(QByteArrayView bytes, std::uint16_t crc = 0);
/// The same from sliced tables alone, as on a processor without carry-less multiplication.
std::uint16_t slicedCrc16(QByteArrayView bytes, std::uint16_t crc = 0);

} // namespace zek
