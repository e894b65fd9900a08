#include "platform/core/crc.h"

#include <array>
#include <cstddef>

namespace zek {
namespace {

constexpr std::uint16_t Polynomial = 0xA001;
constexpr std::size_t SliceSize = 16;

using Table = std::array<std::uint16_t, 256>;

/// Entry [n][b] is the sum of the byte b followed by n zero bytes.
constexpr std::array<Table, SliceSize> makeTables()
{
    std::array<Table, SliceSize> tables{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ Polynomial : crc >> 1;
        tables[0][byte] = static_cast<std::uint16_t>(crc);
    }
    for (std::size_t zeros = 1; zeros < SliceSize; ++zeros) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            const unsigned shorter = tables[zeros - 1][byte];
            tables[zeros][byte] = static_cast<std::uint16_t>(tables[0][shorter & 0xFF] ^ (shorter >> 8));
        }
    }
    return tables;
}

constexpr auto Tables = makeTables();

} // namespace

std::uint16_t crc16(QByteArrayView bytes, std::uint16_t crc)
{
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    auto left = static_cast<std::size_t>(bytes.size());
    unsigned sum = crc;

    // Only the first two bytes of a slice meet the running sum, so the other look-ups need not wait for it.
    for (; left >= SliceSize; left -= SliceSize, next += SliceSize) {
        unsigned tail = 0;
#pragma GCC unroll 14
        for (std::size_t i = 2; i < SliceSize; ++i)
            tail ^= Tables[SliceSize - 1 - i][next[i]];
        // Keeps the compiler from re-associating the tail into the chain that depends on the running sum.
        asm("" : "+r"(tail));
        sum = tail ^ Tables[SliceSize - 1][(sum ^ next[0]) & 0xFF] ^ Tables[SliceSize - 2][(sum >> 8) ^ next[1]];
    }
    for (; left > 0; --left, ++next)
        sum = Tables[0][(sum ^ *next) & 0xFF] ^ (sum >> 8);
    return static_cast<std::uint16_t>(sum);
}

} // namespace zek
