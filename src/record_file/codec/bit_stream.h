// Reading and writing fields of 1 to 16 bits, least significant bit first.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace zek::orsel {

class BitWriter {
public:
    /// Appends the low `width` bits of `value`.
    void PutBits(int width, int value)
    {
        m_pending |= (static_cast<std::uint32_t>(value) & ((1U << width) - 1)) << (m_position % 8);
        const std::int64_t end = m_position + width;
        for (std::int64_t whole = end / 8 - m_position / 8; whole > 0; --whole) {
            m_bytes.append(static_cast<char>(m_pending));
            m_pending >>= 8;
        }
        m_position = end;
    }

    /// The number of bits written.
    std::int64_t position() const { return m_position; }

    /// Everything written, the last byte filled up with zeros.
    QByteArray bytes() const { return m_position % 8 == 0 ? m_bytes : m_bytes + static_cast<char>(m_pending); }

private:
    QByteArray m_bytes;
    std::uint32_t m_pending = 0;
    std::int64_t m_position = 0;
};

class BitReader {
public:
    explicit BitReader(QByteArrayView bytes) : m_data(bytes.data()), m_size(static_cast<std::size_t>(bytes.size())) {}

    bool hasBits(int count) const { return m_position + static_cast<std::size_t>(count) <= m_size * 8; }

    /// The next field, unsigned. The caller has asked `hasBits`.
    std::uint32_t GetBits(int width)
    {
        const std::size_t index = m_position / 8;
        std::uint32_t window = 0;
        if (index + sizeof window <= m_size) [[likely]]
            std::memcpy(&window, m_data + index, sizeof window);
        else
            window = tail(m_data + index, m_size - index);
        const std::uint32_t field = qFromLittleEndian(window) >> (m_position % 8) & ((1U << width) - 1);
        m_position += static_cast<std::size_t>(width);
        return field;
    }

private:
    static std::uint32_t tail(const char* bytes, std::size_t count)
    {
        std::uint32_t window = 0;
        std::memcpy(&window, bytes, count);
        return window;
    }

    const char* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

} // namespace zek::orsel
