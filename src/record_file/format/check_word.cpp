#include "record_file/format/check_word.h"

#include "platform/core/crc.h"

#include <QIODevice>

namespace zek::orsel {
namespace {

// A sum is a polynomial over GF(2) with the coefficient of x^0 in its top bit.
constexpr std::uint16_t One = 0x8000;
constexpr std::uint16_t XToTheEighth = One >> 8;
constexpr std::uint16_t Generator = 0xA001;

std::uint16_t multiply(std::uint16_t left, std::uint16_t right)
{
    std::uint16_t product = 0;
    for (std::uint16_t term = One; term != 0; term >>= 1) {
        if ((left & term) != 0)
            product ^= right;
        right = static_cast<std::uint16_t>((right & 1) != 0 ? (right >> 1) ^ Generator : right >> 1);
    }
    return product;
}

/// What `crc` becomes over `count` zero bytes: each multiplies it by x^8.
std::uint16_t continuedOverZeros(std::uint16_t crc, std::int64_t count)
{
    for (std::uint16_t power = XToTheEighth; count > 0; count >>= 1, power = multiply(power, power)) {
        if ((count & 1) != 0)
            crc = multiply(crc, power);
    }
    return crc;
}

} // namespace

std::optional<FileCrc> CalcFileCRC(QIODevice& stream, std::uint16_t crc)
{
    constexpr qint64 BlockSize = 128 * 1024;
    QByteArray block(BlockSize, Qt::Uninitialized);
    FileCrc result{crc, 0};
    for (;;) {
        const qint64 count = stream.read(block.data(), block.size());
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return result;
        result.crc = crc16(QByteArrayView(block).first(count), result.crc);
        result.byteCount += count;
    }
}

std::uint16_t patchedCrc(std::uint16_t crc, QByteArrayView before, QByteArrayView after, std::int64_t bytesBehind)
{
    // The sum is linear, so the change adds the sum of a message that is zero except for the bits that flipped.
    return crc ^ continuedOverZeros(crc16(before) ^ crc16(after), bytesBehind);
}

} // namespace zek::orsel
