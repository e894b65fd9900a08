#include "platform/core/crc.h"

#include <array>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

std::uint16_t slicedCrc(const unsigned char* next, std::size_t left, unsigned sum)
{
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

#if defined(__x86_64__)

/// The check word is the bytes, as a polynomial whose first bit is the highest term, times x^16 modulo x^16 + x^15 +
/// x^2 + 1. Folding replaces a 16-byte block by a shorter product of the same remainder, so that the sum of the
/// folded block and the rest is the sum of the whole.
///
/// A 64-bit half of a block holds the terms x^63 .. x^0 in bits 0 .. 63. Multiplied without carries by a constant
/// whose bit j holds the term x^(64 - j), it gives the 128-bit product in the block's own order.
constexpr std::uint64_t foldingConstant(int exponent)
{
    constexpr unsigned normalPolynomial = 0x8005; // x^16 + x^15 + x^2 + 1 without its top term
    // x^(exponent - 1) mod P, then times x, which leaves the terms x^1 .. x^16.
    unsigned remainder = 1;
    for (int power = 0; power < exponent - 1; ++power) {
        remainder <<= 1;
        if ((remainder & 0x10000) != 0)
            remainder = (remainder ^ normalPolynomial) & 0xFFFF;
    }
    const unsigned timesX = remainder << 1;
    std::uint64_t constant = 0;
    for (int degree = 1; degree <= 16; ++degree) {
        if ((timesX >> degree & 1) != 0)
            constant |= std::uint64_t(1) << (64 - degree);
    }
    return constant;
}

constexpr int BlockBits = 128;
constexpr int LaneCount = 4;
constexpr std::size_t StrideBytes = LaneCount * BlockBits / 8;

/// x^(distance + 64) for the half that holds the higher terms, x^distance for the other.
__attribute__((target("pclmul,sse2"))) inline __m128i fold(__m128i block, __m128i constants, __m128i next)
{
    const __m128i high = _mm_clmulepi64_si128(block, constants, 0x00);
    const __m128i low = _mm_clmulepi64_si128(block, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

__attribute__((target("pclmul,sse2"))) std::uint16_t foldedCrc(const unsigned char* next, std::size_t left,
                                                               unsigned sum)
{
    const auto constantsFor = [](int distance) {
        return _mm_set_epi64x(static_cast<long long>(foldingConstant(distance)),
                              static_cast<long long>(foldingConstant(distance + 64)));
    };
    static const __m128i acrossStride = constantsFor(int(StrideBytes * 8));
    static const __m128i acrossBlock = constantsFor(BlockBits);
    const auto load = [](const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };

    __m128i lanes[LaneCount];
    for (int lane = 0; lane < LaneCount; ++lane)
        lanes[lane] = load(next + lane * 16);
    // The running sum meets the first two bytes.
    lanes[0] = _mm_xor_si128(lanes[0], _mm_cvtsi32_si128(int(sum)));
    next += StrideBytes;
    left -= StrideBytes;

    for (; left >= StrideBytes; left -= StrideBytes, next += StrideBytes) {
        for (int lane = 0; lane < LaneCount; ++lane)
            lanes[lane] = fold(lanes[lane], acrossStride, load(next + lane * 16));
    }
    __m128i folded = lanes[0];
    for (int lane = 1; lane < LaneCount; ++lane)
        folded = fold(folded, acrossBlock, lanes[lane]);
    for (; left >= 16; left -= 16, next += 16)
        folded = fold(folded, acrossBlock, load(next));

    alignas(16) unsigned char block[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(block), folded);
    return slicedCrc(next, left, slicedCrc(block, sizeof block, 0));
}

bool hasCarryLessMultiply()
{
    // The processor's features are read here, since a static object may ask for a check word before they are.
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2"));
    return has;
}

#endif

} // namespace

std::uint16_t crc16(QByteArrayView bytes, std::uint16_t crc)
{
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto left = static_cast<std::size_t>(bytes.size());
#if defined(__x86_64__)
    // Folding pays once there are a few strides to fold.
    if (left >= 4 * StrideBytes && hasCarryLessMultiply())
        return foldedCrc(next, left, crc);
#endif
    return slicedCrc(next, left, crc);
}

std::uint16_t slicedCrc16(QByteArrayView bytes, std::uint16_t crc)
{
    return slicedCrc(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::size_t>(bytes.size()), crc);
}

} // namespace zek
