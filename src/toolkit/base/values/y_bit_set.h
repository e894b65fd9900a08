// Thirty-two flags in one word.
#pragma once

#include "toolkit/base/y_serializable.h"

#include <cstdint>

namespace zek {

/// Flag numbers are taken modulo 32.
class YBitSet : public YSerializable {
public:
    YBitSet() = default;
    explicit YBitSet(int bits) { set(bits); }

    /// Replaces the whole word.
    void set(int bits) { m_bits = static_cast<std::uint32_t>(bits); }
    void set(unsigned bit, bool on) { m_bits = on ? m_bits | mask(bit) : m_bits & ~mask(bit); }
    void toggle(unsigned bit) { m_bits ^= mask(bit); }

    bool isSet(unsigned bit) const { return (m_bits & mask(bit)) != 0; }
    bool operator[](unsigned bit) const { return isSet(bit); }
    int getBits() const { return static_cast<int>(m_bits); }

    bool equals(const YBitSet& other) const { return m_bits == other.m_bits; }
    bool operator==(const YBitSet& other) const { return equals(other); }

    void writeObject(Archive& archive) const override;
    void readObject(Archive& archive) override;

private:
    static std::uint32_t mask(unsigned bit) { return std::uint32_t{1} << (bit % 32); }

    std::uint32_t m_bits = 0;
};

} // namespace zek
